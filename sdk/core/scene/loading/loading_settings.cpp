/*
 * Registers the two plain switches of the loading settings as data fields, and formats the
 * settings as text.
 */
#include "sdk/core/scene/loading/loading_settings.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "sdk/core/scene/loading/loading_screen.h"

namespace sdk {

// The screen and the hooks are not registered here, so they stay empty until code sets them.
void LoadingSettings::Describe(engine::Type<LoadingSettings>& type) {
  type.Field("UseAsyncLoad", &LoadingSettings::UseAsyncLoad);
  type.Field("CleanMemoryBetweenScenes", &LoadingSettings::CleanMemoryBetweenScenes);
}

std::string LoadingSettings::ToString() const {
  return fmt::format("UseAsyncLoad: {}, CleanMemoryBetweenScenes: {}, LoadingScreen: {}",
                     UseAsyncLoad ? "True" : "False", CleanMemoryBetweenScenes ? "True" : "False",
                     LoadingScreen ? LoadingScreen->GetObject().Name() : "");
}

}  // namespace sdk
