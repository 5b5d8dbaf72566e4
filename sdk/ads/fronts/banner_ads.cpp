/*
 * Runs the banner front: LoadAd starts a cancellable waterfall load, whose winner lands in
 * loadedAdConfig, and show, hide, style and destroy calls then go to the provider under that ad
 * unit. A show that comes too early sets isShowPending, and the availability event from the hub's
 * tick calls ShowAd again. Loads may be requested before InitializeAsync has finished, because
 * Load waits for it.
 */
#include "sdk/ads/fronts/banner_ads.h"

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics.h"

namespace sdk::ads {

// The load lambda reads members that are not yet constructed when the base receives it, so the
// base must not call it during construction. It reads placement and style at each request, so a
// style changed before a load still counts.
PolicyBasedBannerAdProvider::PolicyBasedBannerAdProvider(
    IBannerAdProvider& adProvider, const std::shared_ptr<IConfigHandle<BannerWaterfallConfig>>& settings,
    TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger)
    : IWaterfallAdManager(
          adBlocker,
          [this](const std::string& id) { return provider.LoadAdAsync(id, loadPlacementName, _adStyle.Value()); },
          settings, LoggerFactory::Create("Pelko.Sdk.Ads.AdWaterfall")),
      provider(adProvider),
      logger(logger),
      _adStyle(settings->Config()->DefaultBannerStyle),
      _events(adBlocker, logger) {
  _adStyle.PropertyChanged.Subscribe(this, [this] {
    if (loadedAdConfig) provider.SetAdStyle(loadedAdConfig->AdUnitId, _adStyle.Value());
  });
}

engine::Task<> PolicyBasedBannerAdProvider::InitializeAsync() {
  co_await provider.InitializeAsync();
  _events.Initialize(provider);
  _events.AdAvailabilityChanged.Subscribe(this, [this](bool isAvailable, const std::optional<IAdInfo>&) {
    if (isAvailable && isShowPending) ShowAd();
  });
  isInitialized = true;
}

void PolicyBasedBannerAdProvider::LoadAd(const std::optional<std::string>& placementName) {
  currentLoad.Cancel();
  // Linked to the exit token, so the load ends either when a newer one replaces it or when the app
  // quits.
  currentLoad = engine::CancellationSource::Linked(engine::ExitToken());
  loadPlacementName = placementName;
  Load(currentLoad.Token());
}

engine::Task<> PolicyBasedBannerAdProvider::Load(engine::CancellationToken token) {
  while (!isInitialized || !CanStartLoading()) co_await engine::DelaySeconds(kPollSeconds, token);
  const AdWaterfall::Result loaded = co_await waterfall.LoadAd(token);
  // A cancelled load may still return here, and must not overwrite the result of the load that
  // replaced it.
  if (!token.IsCancelled()) loadedAdConfig = loaded;
}

void PolicyBasedBannerAdProvider::ShowAd() {
  Analytics::Ads().UserTriesToShowAnAd(loadPlacementName, BannerAdTypeName);
  AdUnavailableReason reason;
  // Recomputed on each attempt: a deferred show that is refused again stays pending, and one that
  // succeeds is not repeated at the next availability event.
  isShowPending = !IsAdAvailable(reason);
  if (!isShowPending) {
    Analytics::Ads().AdProviderShowRequest(loadPlacementName, BannerAdTypeName);
    provider.ShowAd(loadedAdConfig->AdUnitId);
  } else if (reason == AdUnavailableReason::RejectedByAdPolicy) {
    logger->LogWarning(
        "Ad cannot be shown due to ad policies. Banner will be shown automatically when ad policies allow it, unless "
        "you call HideAd() in the meantime.");
  }
}

void PolicyBasedBannerAdProvider::HideAd() {
  // Cleared even when no banner is loaded, or an earlier deferred show would still bring the
  // banner up later.
  isShowPending = false;
  if (loadedAdConfig) provider.HideAd(loadedAdConfig->AdUnitId);
}

void PolicyBasedBannerAdProvider::DestroyAd() {
  isShowPending = false;
  if (!loadedAdConfig) return;
  provider.DestroyAd(loadedAdConfig->AdUnitId);
  // Lets the next tick see that the banner is gone; otherwise the hub would go on reporting it as
  // available.
  _events.MarkAdAsUnloaded();
  loadedAdConfig.reset();
}

AdRect PolicyBasedBannerAdProvider::GetAdRect() {
  return loadedAdConfig ? provider.GetAdRect(loadedAdConfig->AdUnitId) : AdRect();
}

}  // namespace sdk::ads
