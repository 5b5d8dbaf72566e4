/*
 * Swaps the scenery below its object for the prefab of the chosen theme. `SetEnvironment` must
 * come before `LoadEnvironment`, which clears the old children, remembers the theme and
 * instantiates the new prefab.
 */
#include "game/run/worlds/environment_manager.h"

#include "engine/render/assets/model.h"
#include "engine/scene/prefab.h"
#include "sdk/core/scene/object_helpers.h"

namespace game {

void EnvironmentManager::Describe(engine::Type<EnvironmentManager>& type) {
  type.Field("environmentsList", &EnvironmentManager::environmentDictionary);
  type.Operation("LoadEnvironment", &EnvironmentManager::LoadEnvironment);
  type.Operation("ClearEnvironment", &EnvironmentManager::ClearEnvironment);
}

void EnvironmentManager::LoadEnvironment() {
  ClearEnvironment();
  // The first load has no earlier theme, and a reload of the same theme still needs its models, so
  // neither starts a release.
  if (shownTheme && *shownTheme != themeToLoad) StartRoutine(ReleaseLeftModels());
  shownTheme = themeToLoad;
  const auto path = environmentDictionary.find(themeToLoad);
  if (path == environmentDictionary.end() || !engine::Assets::Exists(path->second)) return;
  if (const auto* prefab = engine::Assets::Load<engine::Prefab>(path->second)) prefab->Instantiate(&GetObject());
}

engine::Routine EnvironmentManager::ReleaseLeftModels() {
  // The old scenery goes at the end of the frame.
  co_await engine::NextFrame();
  // Run any earlier, this would find the models still in use by the old scenery.
  engine::Assets::ReleaseUnused<engine::Model>();
}

void EnvironmentManager::ClearEnvironment() { sdk::DestroyChildren(GetObject()); }

}  // namespace game
