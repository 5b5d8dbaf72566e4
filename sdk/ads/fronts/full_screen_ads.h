#pragma once

#include <memory>
#include <string>

#include "sdk/ads/fronts/ad_event_hub.h"
#include "sdk/ads/waterfall/waterfall_ad_manager.h"

namespace sdk::ads {

/// Keeps one ad of a full-screen format loaded, and shows it when the policies allow. It serves as either format.
class PolicyBasedFullScreenAds final : public IWaterfallAdManager, public IRewardedAds, public IInterstitialAds {
 public:
  PolicyBasedFullScreenAds(IFullScreenAdProvider adProvider, WaterfallSettings settings, TypedAdBlocker adBlocker,
                           std::shared_ptr<ILogger> logger);

  /// Starts the provider. The first load follows by itself, once it is allowed and the device is online.
  engine::Task<> InitializeAsync();

  IRewardedAdEvents& Events() override { return _events; }
  using IWaterfallAdManager::IsAdAvailable;
  bool IsAdAvailable() override;
  bool IsHighValueAdAvailable() override { return IsAdAvailable() && loadedAdConfig->IsHighValue; }
  void ShowAd(const std::string& placementName) override;

 private:
  bool CanProviderShow(const std::string& adUnitId) const override { return provider.operations.CanShowAd(adUnitId); }
  engine::Task<> Preload();
  engine::Task<> Reload();
  void RefuseShow(const std::string& placementName, AdUnavailableReason reason);

  IFullScreenAdProvider provider;
  std::shared_ptr<ILogger> logger;
  FullScreenAdEvents _events;
};

}  // namespace sdk::ads
