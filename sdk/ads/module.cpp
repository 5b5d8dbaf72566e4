/*
 * Registers the configs, services, policies, monitors and test ads of the ads code under fixed
 * names, so that other code can find them by name or by base type. `RegisterAdsTypes` is the
 * single entry point and runs the four groups in turn. It has to run before a `MaxServiceProvider`
 * is built, because that constructor looks up the registered monitors once and does not see later
 * ones.
 */
#include "sdk/ads/module.h"

#include "sdk/ads/adverts.h"
#include "sdk/ads/contracts/ad_provider_selection_config.h"
#include "sdk/ads/mediation/application_events.h"
#include "sdk/ads/mediation/mediation_policies.h"
#include "sdk/ads/mediation/mediation_service_provider.h"
#include "sdk/ads/monitors/ad_quality_monitors.h"
#include "sdk/ads/monitors/header_bidding_monitor.h"
#include "sdk/ads/monitors/pre_initialization.h"
#include "sdk/ads/reporting/ad_analytics.h"
#include "sdk/ads/test_ads/dummy_ads_config.h"
#include "sdk/ads/test_ads/dummy_providers.h"
#include "sdk/ads/test_ads/load_prompts.h"
#include "sdk/configuration/config.h"
#include "sdk/configuration/config_info.h"
#include "sdk/injection/constructors.h"

namespace sdk::ads {
namespace {

using engine::RegisterType;

void RegisterCore() {
  RegisterConfig<AdPolicyConfig>("Pelko.Sdk.Ads.AdPolicyConfig");
  // `MaxInitializer` reads the three waterfall configs to collect the ad unit ids that it passes
  // to the mediation.
  RegisterConfig<RewardedWaterfallConfig>("Pelko.Sdk.Ads.RewardedWaterfallConfig");
  RegisterConfig<InterstitialWaterfallConfig>("Pelko.Sdk.Ads.InterstitialWaterfallConfig");
  RegisterConfig<BannerWaterfallConfig>("Pelko.Sdk.Ads.BannerWaterfallConfig");
  RegisterType<Adverts, IAdverts>("Pelko.Sdk.Ads.Adverts");
  // The types after `Adverts` are the dependencies its constructor is given, so a change to that
  // constructor's parameters must be repeated here.
  RegisterConstructor<Adverts, IConfigService, IRewardedAdProvider, IInterstitialAdProvider, IBannerAdProvider>();
}

void RegisterMediation() {
  RegisterConfig<AdLoadAnalyticsConfig>("Pelko.Sdk.MediationMax.AdLoadAnalyticsConfig");
  RegisterType<ApplicationEvents::ApplicationEventBroadcaster>(
      "Pelko.Sdk.MediationMax.ApplicationEvents.ApplicationEventBroadcaster");
  AdServiceProvider::Register<MaxServiceProvider>("Pelko.Sdk.MediationMax.MaxServiceProvider");
  // Each policy is registered together with the resolver that computes it. `MaxInitializer`
  // depends on this pair: it asks for `MaxSdkPolicy` before it starts anything.
  RegisterType<MaxSdkPolicy, privacy::IPolicy>("Pelko.Sdk.MediationMax.MaxSdkPolicy");
  RegisterType<MaxSdkPolicyResolver, privacy::IPolicyResolver>("Pelko.Sdk.MediationMax.MaxSdkPolicyResolver");
  RegisterType<FacebookAppTrackingPolicy, privacy::IPolicy>(
      "Pelko.Sdk.MediationMax.Facebook.FacebookAppTrackingPolicy");
  RegisterType<FacebookAppTrackingPolicyResolver, privacy::IPolicyResolver>(
      "Pelko.Sdk.MediationMax.Facebook.FacebookAppTrackingPolicyResolver");
}

void RegisterMonitors() {
  RegisterConfig<AppHarbrSdkConfig>("Pelko.Sdk.AppHarbrMax.AppHarbrSdkConfig");
  // The base is `IAdMonitor` rather than the contract of a format, because that is the type
  // `InstantiateMonitors` searches for. `AdMonitorBundle` sorts the monitors by format afterwards.
  // A monitor without a line here is simply not created, and no error tells of it.
  RegisterType<PreInitializationAdMonitor, IAdMonitor>("Pelko.Sdk.MediationMax.PreInitializationAdMonitor");
  RegisterType<AmazonAdMonitor, IAdMonitor>("Pelko.Sdk.MediationMax.Amazon.AmazonAdMonitor");
  RegisterType<AppHarbrInterstitialAdMonitor, IAdMonitor>("Pelko.Sdk.AppHarbrMax.AppHarbrInterstitialAdMonitor");
  RegisterType<AppHarbrRewardedAdMonitor, IAdMonitor>("Pelko.Sdk.AppHarbrMax.AppHarbrRewardedAdMonitor");
  RegisterType<AppHarbrBannerAdMonitor, IAdMonitor>("Pelko.Sdk.AppHarbrMax.AppHarbrBannerAdMonitor");
}

void RegisterTestAds() {
  RegisterConfig<DummyAdsConfig>("Pelko.Sdk.Ads.Dummy.DummyAdsConfig");
  // The name comes from the selection config's own constant, so the name registered here and the
  // one defined there cannot drift apart.
  AdServiceProvider::Register<DummyAdsServiceProvider>(AdProviderSelectionConfig::kDummyProviderName);
  RegisterType<DummyRewardedAd>("DummyRewardedAd");
  RegisterType<DummyInterstitialAd>("DummyInterstitialAd");
  RegisterType<DummyBannerAd>("DummyBannerAd");
  RegisterType<AdLoadPrompt>("AdLoadPrompt");
  RegisterType<LoadAdPromptContainer>("LoadAdPromptContainer");
}

}  // namespace

void RegisterAdsTypes() {
  RegisterCore();
  RegisterMediation();
  RegisterMonitors();
  RegisterTestAds();
}

}  // namespace sdk::ads
