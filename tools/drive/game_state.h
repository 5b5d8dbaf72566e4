#pragma once

#include <string>

#include "engine/data/json.h"

// What the driver reads of the game itself.
namespace drive {

/// "Menu", "InGame", "Fail" or "Onboarding"; empty before the main scene.
std::string CurrentGameState();
bool IsSdkInitialized();
int CountEnemies();
/// The live save under the file's element names.
engine::Json DescribeSave();

}  // namespace drive
