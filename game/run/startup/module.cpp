/*
 * Registers the start-up scene types with the engine, each under a name equal to its class name.
 * `ConfigHashMonitor` is not among them, as its own `Main` creates it.
 */
#include "game/run/startup/module.h"

#include "game/run/startup/default_loading_screen.h"
#include "game/run/startup/game_loader.h"
#include "game/run/startup/iris_cover.h"
#include "game/run/startup/level_helper.h"
#include "game/run/startup/splash_screen_controller.h"

namespace game {

void RegisterStartupTypes() {
  engine::RegisterType<DefaultLoadingScreen>("DefaultLoadingScreen");
  engine::RegisterType<GameLoader>("GameLoader");
  engine::RegisterType<LevelHelper>("LevelHelper");
  engine::RegisterType<SplashScreenController>("SplashScreenController");
  engine::RegisterType<IrisCover>("IrisCover");
}

}  // namespace game
