/*
 * Holds the steps by which an app brings the SDK up and takes it down. Registration comes first
 * and tells the injection, configuration and engine layers which types exist. The start-up steps
 * then create what the later ones use: container and configuration, manifest, clocks and scene
 * blocks, and at the end the boot. The functions keep no state here; they set up and clear statics
 * that belong to other modules.
 */
#include "sdk/core/module.h"

#include "sdk/ads/contracts/ad_provider_selection_config.h"
#include "sdk/ads/contracts/adverts.h"
#include "sdk/ads/module.h"
#include "sdk/ads/reporting/game_clock.h"
#include "sdk/analytics/module.h"
#include "sdk/configuration/config.h"
#include "sdk/configuration/module.h"
#include "sdk/core/ad_reporting/attribution_ad_view_event_manager.h"
#include "sdk/core/boot/core_initializer.h"
#include "sdk/core/boot/core_services.h"
#include "sdk/core/facade/banner_safe_area_helper.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/core/privacy/privacy_analytics_sender.h"
#include "sdk/core/privacy/privacy_service.h"
#include "sdk/core/proxy/package_support.h"
#include "sdk/core/scene/module.h"
#include "sdk/core/sessions/analytics_helper.h"
#include "sdk/foundation/module.h"
#include "sdk/injection/constructors.h"
#include "sdk/injection/dependency_activator.h"
#include "sdk/liveops/live_ops_service_interface.h"
#include "sdk/liveops/module.h"
#include "sdk/privacy/module.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/identity/manifest.h"
#include "sdk/services/module.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/variables/tarvik_config.h"
#include "sdk/telemetry/module.h"

namespace sdk {

void RegisterCoreTypes() {
  RegisterCoreServices();
  // The names are literals, not derived from the C++ names, so renaming a class or namespace does
  // not change them.
  RegisterConfig<ads::AdProviderSelectionConfig>("Pelko.Sdk.Ads.AdProviderSelectionConfig");
  RegisterConfig<AttributionConfig>("PelkoGames.PelkoKorvel.AttributionConfig");
  RegisterConfig<DataPrivacy::PrivacyConfig>("PelkoGames.PelkoKorvel.Privacy.PrivacyConfig");
  // The second type is the one that the sender's constructor takes as a shared pointer; a change
  // of that constructor has to be matched here.
  RegisterConstructor<PrivacyAnalyticsSender, privacy::IPrivacyService>();
  engine::RegisterType<BannerSafeAreaHelper>("BannerSafeAreaHelper");
}

void RegisterSdkTypes() {
  RegisterFoundationTypes();
  RegisterConfigurationTypes();
  RegisterTelemetryTypes();
  liveops::RegisterLiveOpsTypes();
  privacy::RegisterPrivacyTypes();
  RegisterServicesTypes();
  ads::RegisterAdsTypes();
  analytics::RegisterAnalyticsTypes();
  // Includes the core's own types, so a caller of this function does not call `RegisterCoreTypes`
  // as well.
  RegisterCoreTypes();
  RegisterSceneBlockTypes();
}

void OnSubsystemRegistration() {
  StartFoundation();
  DependencyActivator::InitializeOnDomainReload();
  liveops::InitializeOnDomainReload();
  Configuration::Config::Create();
}

void BeforeSplashScreen() { PelkoKorvelManifestConfiguration::Initialise(); }

void BeforeSceneLoad() {
  PelkoBridgeServices::Reset();
  Tarvik::Config::Expect();
  AnalyticsHelper::BeforeSceneLoad();
  Analytics::Clock();  // Play time counts from its first use.
  StartSceneBlocks();
}

void AfterSceneLoad() {
  ads::GameClock::Init();
  PelkoKorvelPackageSupport::InjectPelkoKorvel();
  // Comes last, so that the game clock and the injection are in place when the boot starts.
  CoreAutomaticInitialize::Initialize();
}

void Shutdown() {
  // The bridge goes first, so that what the second phase started ends while the ads core and the
  // core services are still held. From the next line on `PelkoKorvel::Ads()` returns null.
  PelkoKorvel::Bridge().Shutdown();
  ads::IAdverts::Instance = nullptr;
  CoreInitializer::Shutdown();
  liveops::ILiveOpsService::SetInstance(nullptr);
}

}  // namespace sdk
