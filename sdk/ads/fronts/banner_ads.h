#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/fronts/ad_event_hub.h"
#include "sdk/ads/fronts/banner_style.h"
#include "sdk/ads/waterfall/waterfall_ad_manager.h"

namespace sdk::ads {

/// Loads a banner on request. A show that cannot happen yet is kept, and carried out as soon as it can.
class PolicyBasedBannerAdProvider final : public IWaterfallAdManager, public IBannerAds {
 public:
  PolicyBasedBannerAdProvider(IBannerAdProvider& adProvider,
                              const std::shared_ptr<IConfigHandle<BannerWaterfallConfig>>& settings,
                              TypedAdBlocker adBlocker, std::shared_ptr<ILogger> logger);

  engine::Task<> InitializeAsync();

  IBannerAdEvents& Events() override { return _events; }
  IBannerStyle& AdStyle() override { return _adStyle; }
  /// Replaces a load that is under way.
  void LoadAd(const std::optional<std::string>& placementName) override;
  void ShowAd() override;
  void HideAd() override;
  AdRect GetAdRect() override;
  void DestroyAd() override;

 private:
  bool CanProviderShow(const std::string& adUnitId) const override { return provider.CanShowAd(adUnitId); }
  engine::Task<> Load(engine::CancellationToken token);

  IBannerAdProvider& provider;
  std::shared_ptr<ILogger> logger;
  BannerStyle _adStyle;
  BannerAdEvents _events;
  engine::CancellationSource currentLoad;
  std::optional<std::string> loadPlacementName = "defaultPlacementName";
  bool isShowPending = false;
};

}  // namespace sdk::ads
