/*
 * Registers the debug components, the template's types and the log shipping configuration under
 * fixed names, in a single call.
 */
#include "game/shell/debug/module.h"

#include "game/shell/debug/ads_tester.h"
#include "game/shell/debug/cheat.h"
#include "game/shell/debug/debug_overlay.h"
#include "game/shell/debug/template/game_controller.h"
#include "game/shell/debug/template/prototypes.h"
#include "game/shell/log_shipping/coralogix_service.h"
#include "sdk/configuration/config_info.h"

namespace game {

// The strings are separate from the C++ names, so a class can be renamed without touching them.
// Changing a string cuts off whatever refers to the type by the old one, so odd spellings such as
// PEDestoryTimed have to stay.
void RegisterDebugTypes() {
  engine::RegisterType<AdsTester>("AdsTester");
  engine::RegisterType<CamTransition>("CamTransition");
  engine::RegisterType<Cheat>("Cheat");
  engine::RegisterType<DebugOverlay>("DebugOverlay");
  engine::RegisterType<EnemySpawner>("EnemySpawner");
  engine::RegisterType<ShootingEnabler>("ShootingEnabler");

  engine::RegisterType<EndGameWindow>("EndGameWindow");
  engine::RegisterType<GameController>("GameController");
  engine::RegisterType<GameLevelInfo>("GameLevelInfo");
  engine::RegisterType<GameWindowDirectory>("GameWindowDirectory");
  engine::RegisterType<OptionsWindow>("OptionsWindow");
  engine::RegisterType<PEDestoryTimed>("PEDestoryTimed");
  engine::RegisterType<PlayerController>("PlayerController");
  engine::RegisterType<ShopWindow>("ShopWindow");
  engine::RegisterType<SkeletonGameUI>("SkeletonGameUI");
  engine::RegisterType<TurretPurchase>("TurretPurchase");

  engine::RegisterType<TimeProvider>("TimeProvider");
  // This one goes to the SDK's configuration registry, not to the engine's types, and under a full
  // dotted name.
  sdk::RegisterConfig<CoralogixConfig>("Pelko.Boltrush.Game.Telemetry.Monitoring.CoralogixConfig");
}

}  // namespace game
