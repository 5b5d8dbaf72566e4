/*
 * Ties each start-up phase to functions of the sdk and the game through one table, which RunPhase
 * reads from top to bottom.
 */
#include "app/modules.h"

#include "engine/host/module.h"
#include "game/module.h"
#include "sdk/core/module.h"

namespace app {
namespace {

struct Hook {
  StartUpPhase phase;
  void (*run)();
};

// Within a phase the order of the rows is the order of the calls: in kBeforeSceneLoad the sdk's
// function runs before the game's. The order of the phases themselves is up to the caller of
// RunPhase.
constexpr Hook kHooks[] = {
    {StartUpPhase::kSubsystemRegistration, sdk::OnSubsystemRegistration},
    {StartUpPhase::kAfterModulesLoaded, game::AfterModulesLoaded},
    {StartUpPhase::kBeforeSplashScreen, sdk::BeforeSplashScreen},
    {StartUpPhase::kBeforeSceneLoad, sdk::BeforeSceneLoad},
    {StartUpPhase::kBeforeSceneLoad, game::BeforeSceneLoad},
    {StartUpPhase::kAfterSceneLoad, sdk::AfterSceneLoad},
    {StartUpPhase::kAfterSceneLoad, game::AfterSceneLoad},
};

}  // namespace

void RegisterAllTypes() {
  engine::RegisterEngineTypes();
  sdk::RegisterSdkTypes();
  game::RegisterGameTypes();
}

void RunPhase(StartUpPhase phase) {
  for (const Hook& hook : kHooks) {
    if (hook.phase == phase) hook.run();
  }
}

void ShutDownModules() { sdk::Shutdown(); }

}  // namespace app
