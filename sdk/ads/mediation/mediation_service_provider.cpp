/*
 * Assembles the rewarded, interstitial and banner providers around one shared context. They hold
 * the same initializer, so whichever provider starts first brings the mediation up, and a refusal
 * by the privacy policy applies to all three.
 */
#include "sdk/ads/mediation/mediation_service_provider.h"

#include "sdk/ads/mediation/banner_provider.h"
#include "sdk/ads/mediation/full_screen_providers.h"
#include "sdk/ads/mediation/mediation_initializer.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace sdk::ads {
namespace {

AdMonitors InstantiateMonitors() {
  AdMonitors monitors;
  // Each registered type is instantiated once, and a null result is skipped. The same object then
  // serves every format whose contract it implements.
  for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<IAdMonitor>()) {
    try {
      if (auto monitor = ReflectionUtility::CreateInstance<IAdMonitor>(type)) monitors.push_back(std::move(monitor));
    } catch (const std::exception&) {
      // Monitors are optional: ads run without one that cannot be made.
    }
  }
  return monitors;
}

}  // namespace

MaxServiceProvider::MaxServiceProvider() {
  const auto configService = Configuration::Config::Service();
  const auto analytics = std::make_shared<PelkoSdkAnalytics>();
  const MediationContext context{
      LoggerFactory::Create("Pelko.Sdk.MediationMax"), configService, analytics,
      std::make_shared<MaxInitializer>(analytics, configService, privacy::IPrivacyService::Instance),
      InstantiateMonitors()};
  _interstitialAdProvider = std::make_shared<ApplovinMaxInterstitialAdProvider>(context);
  _rewardedAdProvider = std::make_shared<ApplovinMaxRewardedAdProvider>(context);
  _bannerAdProvider = std::make_shared<ApplovinMaxBannerAdProvider>(context);
}

}  // namespace sdk::ads
