/*
 * Finds out whether a loaded ad may be shown now and, if not, names the first obstacle, checking
 * setup, then policy, then loading, then the provider.
 */
#include "sdk/ads/waterfall/waterfall_ad_manager.h"

#include "platform/network.h"

namespace sdk::ads {

IWaterfallAdManager::IWaterfallAdManager(TypedAdBlocker adBlocker, AdWaterfall::AdLoader adLoader,
                                         WaterfallSettings settings, std::shared_ptr<ILogger> waterfallLogger)
    : AdBlocker(adBlocker), waterfall(std::move(adLoader), std::move(settings), std::move(waterfallLogger)) {}

bool IWaterfallAdManager::IsInternetReachable() { return platform::GetNetwork().IsReachable(); }

bool IWaterfallAdManager::IsAdAvailable(AdUnavailableReason& reason) const {
  reason = FindObstacle();
  return reason == AdUnavailableReason::Unknown;
}

// The order decides which reason a caller sees when several hold. The empty slot must be ruled out
// before the provider is asked, as that needs the entry's ad unit id.
AdUnavailableReason IWaterfallAdManager::FindObstacle() const {
  using enum AdUnavailableReason;
  if (!isInitialized) return ModuleNotInitialized;
  if (!AdBlocker.CanShowAd()) return RejectedByAdPolicy;
  if (!loadedAdConfig) return waterfall.IsInProgress() ? AdLoading : AdNotLoaded;
  return CanProviderShow(loadedAdConfig->AdUnitId) ? Unknown : RejectedByAdProvider;
}

}  // namespace sdk::ads
