#pragma once

#include <optional>
#include <string>

#include "sdk/ads/ad_service_provider.h"
#include "sdk/ads/test_ads/dummy_pages.h"
#include "sdk/ads/test_ads/templates.h"

// Ads for testers, without a network: a load is a wait or a prompt, and a show is a page with buttons for its outcomes.

namespace sdk::ads {

/// It holds one ad, whatever the ad unit. A rewarded one hides before it rewards, as some networks do.
template <class Contract, class Page>
class DummyFullScreenAdProvider final : public engine::Tracked, public Contract {
 public:
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return _isAdLoaded; }
  void ShowAd(const std::string& adId, const std::string& placementName) override;
  engine::Task<bool> LoadAdAsync(std::string adUnitId) override;

 private:
  static constexpr bool kIsRewarded = std::is_same_v<Contract, IRewardedAdProvider>;

  void OnClosed(const Page& page);

  DummyTemplate<Page> pageTemplate;
  bool _isAdLoaded = false;
};

using DummyRewardedAdProvider = DummyFullScreenAdProvider<IRewardedAdProvider, DummyRewardedAd>;
using DummyInterstitialAdProvider = DummyFullScreenAdProvider<IInterstitialAdProvider, DummyInterstitialAd>;

/// It holds one banner, whatever the ad unit.
class DummyBannerAdProvider final : public engine::Tracked, public IBannerAdProvider {
 public:
  engine::Task<> InitializeAsync() override;
  bool CanShowAd(const std::string&) const override { return _instantiatedBannerAd != nullptr; }
  void ShowAd(const std::string&) override { SetVisible(true); }
  void HideAd(const std::string&) override { SetVisible(false); }
  void DestroyAd(const std::string& adId) override;
  std::optional<IReadOnlyBannerStyle> GetAdStyle(const std::string&) const override { return _currentStyle; }
  void SetAdStyle(const std::string& adId, const IReadOnlyBannerStyle& style) override;
  engine::Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                 IReadOnlyBannerStyle style) override;
  AdRect GetAdRect(const std::string& adId) const override;

 private:
  void SetVisible(bool isVisible);
  void ReplaceBanner(const IAdInfo& info, const IReadOnlyBannerStyle& style);

  std::optional<DummyTemplate<DummyBannerAd>> bannerTemplate;
  engine::Ref<DummyBannerAd> _instantiatedBannerAd;
  std::optional<IReadOnlyBannerStyle> _currentStyle;
};

/// The boot makes it at every start, and takes its offers only when `AdProviderSelectionConfig` says so.
class DummyAdsServiceProvider final : public AdServiceProvider {
 public:
  DummyAdsServiceProvider();
};

}  // namespace sdk::ads
