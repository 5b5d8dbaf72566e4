/*
 * Gathers the type registration of the features into three groups and holds the start-up steps
 * that follow it. RegisterGameTypes registers GameReferences and then runs the run, meta and shell
 * groups. The later functions register two packages, initialise the pause helper before a scene
 * loads and, after it has loaded, set the frame rate, run the config monitor and add the debug
 * overlay. No state is kept here, so the result rests on the order in which the app makes its
 * calls.
 */
#include "game/module.h"

#include "engine/core/clock.h"
#include "game/game_references.h"
#include "game/meta/currencies/module.h"
#include "game/meta/expeditions/module.h"
#include "game/meta/inventory/module.h"
#include "game/meta/missions/module.h"
#include "game/meta/onboarding/module.h"
#include "game/meta/packages/module.h"
#include "game/meta/packages/multiplier/module.h"
#include "game/meta/rewards/module.h"
#include "game/meta/shop/module.h"
#include "game/meta/upgrades/module.h"
#include "game/meta/vip/module.h"
#include "game/run/balancing/module.h"
#include "game/run/board/module.h"
#include "game/run/boosters/module.h"
#include "game/run/combat/module.h"
#include "game/run/conveyor/module.h"
#include "game/run/device/module.h"
#include "game/run/flow/module.h"
#include "game/run/flow/pause_game_helper.h"
#include "game/run/power_ups/module.h"
#include "game/run/save/module.h"
#include "game/run/startup/config_hash_monitor.h"
#include "game/run/startup/module.h"
#include "game/run/worlds/module.h"
#include "game/shell/ads/module.h"
#include "game/shell/analytics/module.h"
#include "game/shell/debug/debug_overlay.h"
#include "game/shell/debug/module.h"
#include "game/shell/hud/module.h"
#include "game/shell/menu/module.h"
#include "game/shell/notifications/module.h"
#include "game/shell/offers/module.h"
#include "game/shell/run_end/module.h"
#include "game/shell/settings/module.h"
#include "game/shell/widgets/module.h"

namespace game {
namespace {

constexpr int kDefaultFrameRate = 65;

// A feature's types reach the engine only through one of these three groups, so a new run feature
// needs its own line here.
void RegisterRunTypes() {
  RegisterBalancingTypes();
  RegisterBoardTypes();
  RegisterBoosterTypes();
  RegisterCombatTypes();
  RegisterConveyorTypes();
  RegisterDeviceTypes();
  RegisterFlowTypes();
  RegisterPowerUpTypes();
  RegisterSaveTypes();
  RegisterStartupTypes();
  RegisterWorldTypes();
}

void RegisterMetaTypes() {
  RegisterCurrencyTypes();
  RegisterExpeditionTypes();
  RegisterInventoryTypes();
  RegisterMissionTypes();
  RegisterMultiplierTypes();
  RegisterOnboardingTypes();
  RegisterPackageTypes();
  RegisterRewardTypes();
  RegisterShopTypes();
  RegisterUpgradeTypes();
  RegisterVIPTypes();
}

void RegisterShellTypes() {
  RegisterAdPlacementTypes();
  RegisterDebugTypes();
  RegisterHudTypes();
  RegisterMenuTypes();
  RegisterNotificationTypes();
  RegisterOfferTypes();
  RegisterRunEndTypes();
  RegisterSettingsTypes();
  RegisterStudioAnalyticsTypes();
  RegisterWidgetTypes();
}

void SetDefaultFrameRate() { engine::Clock::SetTargetFrameRate(kDefaultFrameRate); }

}  // namespace

void RegisterGameTypes() {
  engine::RegisterType<GameReferences>("GameReferences");
  RegisterRunTypes();
  RegisterMetaTypes();
  RegisterShellTypes();
}

// By the order of calls, the types of the missions and of the multiplier are already registered
// when their packages are.
void AfterModulesLoaded() {
  RegisterMissionsPackage();
  RegisterMultiplierPackage();
}

void BeforeSceneLoad() { PauseGameHelper::OnInitialize(); }

// The frame rate is set before the monitor and the overlay start.
void AfterSceneLoad() {
  SetDefaultFrameRate();
  ConfigHashMonitor::Main();
  DebugOverlay::AddToMainScene();
}

}  // namespace game
