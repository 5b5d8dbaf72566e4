/*
 * Gives callers providers that can be used like real ones but have no ad to offer. Initialization
 * succeeds at once, CanShowAd refuses, and show, hide and destroy calls do nothing. A load raises
 * AdLoadFailed and also returns false, so both listeners and awaiting callers learn of the
 * failure.
 */
#pragma once

#include "sdk/ads/contracts/ad_providers.h"

// They take the place of a provider that the program does not have: every load fails at once.

namespace sdk::ads {

template <class Contract>
class NoOpFullScreenAdProvider final : public Contract {
 public:
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return false; }
  void ShowAd(const std::string&, const std::string&) override {}
  engine::Task<bool> LoadAdAsync(std::string adUnitId) override {
    // The event is a member of a base that depends on the template parameter, so it is found only
    // through this->. The second value is empty, as this load, unlike the banner's, is given no
    // placement name.
    this->AdLoadFailed.Raise({adUnitId, std::nullopt});
    return engine::CompletedTask(false);
  }
};

using NoOpRewardedAdProvider = NoOpFullScreenAdProvider<IRewardedAdProvider>;
using NoOpInterstitialAdProvider = NoOpFullScreenAdProvider<IInterstitialAdProvider>;

class NoOpBannerAdProvider final : public IBannerAdProvider {
 public:
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return false; }
  void ShowAd(const std::string&) override {}
  void HideAd(const std::string&) override {}
  void DestroyAd(const std::string&) override {}
  // No banner is ever made, so there is no style to report, even after SetAdStyle.
  std::optional<IReadOnlyBannerStyle> GetAdStyle(const std::string&) const override { return std::nullopt; }
  void SetAdStyle(const std::string&, const IReadOnlyBannerStyle&) override {}
  engine::Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                 IReadOnlyBannerStyle) override {
    AdLoadFailed.Raise({adUnitId, placementName});
    return engine::CompletedTask(false);
  }
  AdRect GetAdRect(const std::string&) const override { return {}; }
};

}  // namespace sdk::ads
