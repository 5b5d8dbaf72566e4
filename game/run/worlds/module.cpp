/*
 * Registers this folder's components with the engine, each under a text name equal to its class
 * name. A component added here needs its own line in `RegisterWorldTypes`.
 */
#include "game/run/worlds/module.h"

#include "game/run/worlds/chapter_manager.h"
#include "game/run/worlds/environment_manager.h"
#include "game/run/worlds/island.h"
#include "game/run/worlds/island_manager.h"
#include "game/run/worlds/level_environment.h"

namespace game {

void RegisterWorldTypes() {
  engine::RegisterType<ChapterManager>("ChapterManager");
  engine::RegisterType<EnvironmentManager>("EnvironmentManager");
  engine::RegisterType<Island>("Island");
  engine::RegisterType<IslandManager>("IslandManager");
  engine::RegisterType<IslandSeparator>("IslandSeparator");
  engine::RegisterType<LevelEnvironment>("LevelEnvironment");
}

}  // namespace game
