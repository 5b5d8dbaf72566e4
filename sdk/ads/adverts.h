#pragma once

#include <memory>

#include "sdk/ads/contracts/adverts.h"
#include "sdk/ads/fronts/banner_ads.h"
#include "sdk/ads/fronts/full_screen_ads.h"
#include "sdk/ads/policies/ad_policy_config.h"
#include "sdk/ads/policies/ads_game_state.h"

namespace sdk {
class IConfigService;
}

namespace sdk::ads {

/// The ads core: a front for each of the three providers, under one set of policies.
class Adverts final : public engine::Tracked, public IAdverts {
 public:
  /// Any provider may be null.
  Adverts(const std::shared_ptr<IConfigService>& configService, std::shared_ptr<IRewardedAdProvider> rewarded,
          std::shared_ptr<IInterstitialAdProvider> interstitial, std::shared_ptr<IBannerAdProvider> banner);

  IRewardedAds& Rewarded() override { return _rewarded; }
  IInterstitialAds& Interstitial() override { return _interstitial; }
  IBannerAds& Banner() override { return _banner; }

  /// Starts the formats one after another. After a failure, the later ones stay unavailable.
  engine::Task<> InitializeAsync() override;

  IRewardedAdProvider& RewardedAdProvider() override { return *rewardedProvider; }
  IInterstitialAdProvider& InterstitialAdProvider() override { return *interstitialProvider; }
  IBannerAdProvider& BannerAdProvider() override { return *bannerProvider; }
  std::optional<AdCapResult> GetRewardedAdCapReached() override { return _rewarded.AdBlocker.GetAdCapReached(); }

 private:
  void ApplyNewestPolicies();

  std::shared_ptr<IRewardedAdProvider> rewardedProvider;
  std::shared_ptr<IInterstitialAdProvider> interstitialProvider;
  std::shared_ptr<IBannerAdProvider> bannerProvider;
  AdsGameStateController gameStateController;
  std::shared_ptr<IConfigHandle<AdPolicyConfig>> _adPolicyConfigHandle;
  PolicyAdBlocker _adBlocker;
  PolicyBasedFullScreenAds _rewarded;
  PolicyBasedFullScreenAds _interstitial;
  PolicyBasedBannerAdProvider _banner;
};

}  // namespace sdk::ads
