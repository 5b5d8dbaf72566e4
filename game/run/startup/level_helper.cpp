/*
 * Offers level loading to bindings under the operation names given in `Describe`; the next and
 * reload operations find their level from the loading manager's current one and pass it to
 * `LoadLevel`.
 */
#include "game/run/startup/level_helper.h"

#include "sdk/core/scene/loading/loading_manager.h"

namespace game {

using sdk::LoadingManager;

void LevelHelper::Describe(engine::Type<LevelHelper>& type) {
  type.Operation("LoadLevel", &LevelHelper::LoadLevel);
  type.Operation("LoadNextLevel", &LevelHelper::LoadNextLevel);
  type.Operation("ReloadLevel", &LevelHelper::ReloadLevel);
}

void LevelHelper::LoadLevel(sdk::LevelInfo* level) { LoadingManager::StartLoading(level); }

void LevelHelper::LoadNextLevel(sdk::LevelCollection* collection) {
  // With no current level there is nothing to advance from, so the call does nothing.
  if (sdk::LevelInfo* current = LoadingManager::CurrentLevel()) LoadLevel(collection->GetNextLevel(current, true));
}

void LevelHelper::ReloadLevel() {
  if (sdk::LevelInfo* current = LoadingManager::CurrentLevel()) LoadLevel(current);
}

}  // namespace game
