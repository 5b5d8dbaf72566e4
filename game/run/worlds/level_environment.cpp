/*
 * Clears the object's children and, a frame later, instantiates the scenery that `environmentId`
 * selects.
 */
#include "game/run/worlds/level_environment.h"

#include "engine/core/log.h"
#include "sdk/core/scene/object_helpers.h"

namespace game {

void LevelEnvironment::Describe(engine::Type<LevelEnvironment>& type) {
  type.Field("environments", &LevelEnvironment::environments);
  type.Field("environmentId", &LevelEnvironment::environmentId);
}

engine::Routine LevelEnvironment::Load() {
  sdk::DestroyChildren(GetObject());
  // Gives the destroyed children time to go before the new scenery arrives.
  co_await engine::NextFrame();
  // A negative or too large id is logged, and the object stays empty.
  if (environmentId >= 0 && environmentId < std::ssize(environments)) {
    environments[environmentId]->Instantiate(&GetObject());
  } else {
    engine::Log::Error("{} has no environment {}.", GetObject().Path(), environmentId);
  }
}

}  // namespace game
