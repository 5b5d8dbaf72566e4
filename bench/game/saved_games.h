#pragma once

#include "app/options.h"

// Each fills the data folder with the situation that a scenario starts from. All are past the tutorial.
namespace bench {

void SaveInMenu(const app::Options& options);
/// The start of a run in world 1, with an upgraded turret and the first board half full.
void SaveOrdinaryRun(const app::Options& options);
/// The last wave of world 10, with the largest boxes, three Epic turrets and the sixfold speed-up.
void SaveHeavyRun(const app::Options& options);

}  // namespace bench
