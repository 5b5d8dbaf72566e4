#pragma once

#include "app/options.h"

// Each runs the app, so it needs a process and an empty data folder of its own. It prints its figures and returns
// whether all keep to their budgets. It throws when the game does not get into the situation to be measured.
namespace bench {

bool MeasureHeavyScene(const app::Options& options);
bool MeasureOrdinaryRun(const app::Options& options);
/// From a new save, through the tutorial.
bool MeasureTutorial(const app::Options& options);
bool MeasureSteadyFrames(const app::Options& options);
bool MeasureSdkShare(const app::Options& options);
bool MeasureStart(const app::Options& options);
bool MeasureMemory(const app::Options& options);
/// Ten minutes of play offline and ten online, against a backend of its own: what the files cost the disk.
bool MeasureDisk(const app::Options& options);
/// Needs a display. The only one that is timed by the wall clock.
bool MeasureWindow(const app::Options& options);

}  // namespace bench
