/*
 * Cycles a full-screen ad through load, show and reload. After the provider starts, Preload waits
 * until loading is allowed, and Reload puts the waterfall's winner into loadedAdConfig. ShowAd
 * takes it out again and hands it to the provider, whose AdShowFailed or AdHidden event starts the
 * next Reload. The game hears the outcome through the event hub, not from the provider directly.
 */
#include "sdk/ads/fronts/full_screen_ads.h"

#include <functional>
#include <utility>

#include "sdk/foundation/logging/logger.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics.h"

namespace sdk::ads {

// The bound pointer is the address of the provider object behind the reference in adProvider, not
// of the parameter itself, so it stays valid after the constructor returns.
PolicyBasedFullScreenAds::PolicyBasedFullScreenAds(IFullScreenAdProvider adProvider, WaterfallSettings settings,
                                                   TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger)
    : IWaterfallAdManager(adBlocker, std::bind_front(&IFullScreenAdOperations::LoadAdAsync, &adProvider.operations),
                          std::move(settings), logger),
      provider(adProvider),
      logger(logger),
      _events(adBlocker, logger) {}

engine::Task<> PolicyBasedFullScreenAds::InitializeAsync() {
  co_await provider.operations.InitializeAsync();
  _events.Initialize(provider);
  // Not awaited: initialization completes without waiting for the first ad, which may be held back
  // for long.
  Preload();
  isInitialized = true;
}

engine::Task<> PolicyBasedFullScreenAds::Preload() {
  while (!CanStartLoading()) co_await engine::DelaySeconds(kPollSeconds, engine::ExitToken());
  // Subscribed only after the wait, so no reload can start before loading is allowed.
  provider.events.AdShowFailed.Subscribe(this, &PolicyBasedFullScreenAds::Reload);
  provider.events.AdHidden.Subscribe(this, &PolicyBasedFullScreenAds::Reload);
  Reload();
}

engine::Task<> PolicyBasedFullScreenAds::Reload() {
  while (!IsInternetReachable()) co_await engine::DelaySeconds(kPollSeconds, engine::ExitToken());
  const AdWaterfall::Result loaded = co_await waterfall.LoadAd(engine::ExitToken());
  // Reloads can overlap, and one that fails must not drop the ad of another.
  if (loaded) loadedAdConfig = loaded;
}

bool PolicyBasedFullScreenAds::IsAdAvailable() {
  AdUnavailableReason reason;
  return IsAdAvailable(reason);
}

void PolicyBasedFullScreenAds::ShowAd(const std::string& placementName) {
  Analytics::Ads().UserTriesToShowAnAd(placementName, provider.AnalyticsAdTypeName);
  if (AdUnavailableReason reason; !IsAdAvailable(reason)) return RefuseShow(placementName, reason);

  // Taken out before the provider is called, because the provider may raise AdShowFailed inside
  // ShowAd. A reload started from there can then store its ad without this show clearing it
  // afterwards.
  const std::string adUnitId = std::exchange(loadedAdConfig, std::nullopt)->AdUnitId;
  Analytics::Ads().AdProviderShowRequest(placementName, provider.AnalyticsAdTypeName);
  logger->LogTrace("Requesting ShowAd from the Ad Provider. Ad Id:{}", adUnitId);
  provider.operations.ShowAd(adUnitId, placementName);
}

void PolicyBasedFullScreenAds::RefuseShow(const std::string& placementName, AdUnavailableReason reason) {
  Analytics::Ads().AdShowFailed(placementName, reason, provider.AnalyticsAdTypeName);
  logger->LogError("Ad show failed: {}", engine::EnumName(reason));
  // Raised on the front's own events, not the provider's, so a refusal starts no Reload and a
  // loaded ad is kept for a later attempt.
  _events.TriggerShowFailedEvent({loadedAdConfig ? loadedAdConfig->AdUnitId : "", placementName});
}

}  // namespace sdk::ads
