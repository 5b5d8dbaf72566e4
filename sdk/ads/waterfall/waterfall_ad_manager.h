#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/ads/policies/ad_blockers.h"
#include "sdk/ads/waterfall/ad_waterfall.h"

namespace sdk::ads {

/// What the fronts of all three formats share: an ad that a waterfall loads, behind a blocker. Main thread only.
class IWaterfallAdManager : public engine::Tracked {
 public:
  /// The entry whose ad is ready to show.
  const std::optional<AdPlacementConfig>& LoadedAdConfig() const { return loadedAdConfig; }
  /// `reason` is `Unknown` when it is.
  bool IsAdAvailable(AdUnavailableReason& reason) const;

  const TypedAdBlocker AdBlocker;

 protected:
  /// How often a load that may not start yet asks again.
  static constexpr double kPollSeconds = 1;

  IWaterfallAdManager(TypedAdBlocker adBlocker, AdWaterfall::AdLoader adLoader, WaterfallSettings settings,
                      std::shared_ptr<ILogger> waterfallLogger);

  static bool IsInternetReachable();
  bool CanStartLoading() const { return AdBlocker.CanPreloadAd() && IsInternetReachable(); }

  AdWaterfall waterfall;
  std::optional<AdPlacementConfig> loadedAdConfig;
  bool isInitialized = false;

 private:
  virtual bool CanProviderShow(const std::string& adUnitId) const = 0;
  AdUnavailableReason FindObstacle() const;
};

}  // namespace sdk::ads
