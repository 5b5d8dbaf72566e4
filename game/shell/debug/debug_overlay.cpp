/*
 * Puts the developers' overlay into the main scene and lets it open sample windows and test log
 * shipping. AddToMainScene subscribes to scene loads, and each load of MainGameScene instantiates
 * the prefab. When the overlay starts, it sets up log shipping if nothing else has.
 */
#include "game/shell/debug/debug_overlay.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "game/shell/log_shipping/coralogix_service.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"

namespace game {
namespace {

/// Owns the app's subscription to scene loads, which ends with the app.
struct OverlayState {
  engine::Tracked subscriptions;
};

}  // namespace

void DebugOverlay::Describe(engine::Type<DebugOverlay>& type) {
  type.Field("sampleLevel", &DebugOverlay::sampleLevel);
  type.Operation("OpenEndGameWindow", &DebugOverlay::OpenEndGameWindow);
  type.Operation("OpenShopWindow", [](DebugOverlay&) { GameWindowDirectory::OpenShopWindow(); });
  type.Operation("ShipTestLog", [](DebugOverlay&) {
    CoralogixService::Metric("uptime", engine::Clock::RealTime());
    engine::Log::Error("A test of log shipping");
    GameWindowDirectory::OpenSimpleWindowWithMessage("Logged an error and a metric.", true, 2, "Debug");
  });
}

void DebugOverlay::AddToMainScene() {
  // Leaving before the subscription means that other builds never load the prefab.
  if (!sdk::ApplicationInfo::IsDevelopmentBuild()) return;
  engine::Scenes::OnLoaded().Subscribe(&engine::Global<OverlayState>().subscriptions, [](engine::Scene* scene) {
    if (scene->Name() != "MainGameScene") return;
    if (const engine::Prefab* overlay = engine::Assets::Load<engine::Prefab>("prefabs/debug/overlay"))
      overlay->Instantiate();
  });
}

void DebugOverlay::OnStart() {
  // An existing service is kept, and without a configuration service none is started.
  if (CoralogixService::Instance() || !sdk::Configuration::Config::Service()) return;
  // The provider is created only if missing, and before the log service is initialized.
  if (!TimeProvider::Instance()) engine::Object::Create("TimeProvider").Add<TimeProvider>();
  CoralogixService::Initialize();
}

void DebugOverlay::OpenEndGameWindow(bool win) {
  // sampleLevel is dereferenced here, so it must be set before this operation is used.
  GameWindowDirectory::OpenEndGameWindow(win, *sampleLevel,
                                         [] { sdk::WindowManager::Instance()->CloseAllWindows(true); });
}

}  // namespace game
