#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "sdk/ads/mediation/mediated_provider.h"

namespace sdk::ads {

/// Banners from the mediation, one for each ad unit. It reports no revenue.
/// Calls about a unit that has no banner do nothing.
class ApplovinMaxBannerAdProvider final : public IBannerAdProvider, public MediatedProvider {
 public:
  explicit ApplovinMaxBannerAdProvider(const MediationContext& context)
      : MediatedProvider(platform::AdFormat::kBanner, *this, context) {}

  engine::Task<> InitializeAsync() override;
  /// From the start of its load until it is destroyed, even if the load failed.
  bool CanShowAd(const std::string& adUnitId) const override { return _createdBanners.contains(adUnitId); }
  void ShowAd(const std::string& adUnitId) override;
  void HideAd(const std::string& adUnitId) override;
  void DestroyAd(const std::string& adUnitId) override;
  std::optional<IReadOnlyBannerStyle> GetAdStyle(const std::string& adUnitId) const override;
  void SetAdStyle(const std::string& adUnitId, const IReadOnlyBannerStyle& bannerStyle) override;
  /// Replaces the unit's earlier banner.
  engine::Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                 IReadOnlyBannerStyle bannerStyle) override;
  AdRect GetAdRect(const std::string& adUnitId) const override;

 private:
  struct BannerInfo {
    IReadOnlyBannerStyle BannerStyle;
    bool IsShown = false;
    std::optional<std::string> PlacementName;
  };

  void Create(const std::string& adUnitId, const BannerInfo& banner);
  void Remove(const std::string& adUnitId);
  void UpdateCustomBannerData(const std::string& adUnitId, const std::optional<std::string>& placementName) const;
  void UpdateAllCustomBannerData() const;
  void OnClicked(const platform::MediatedAd& ad) const;

  engine::OrderedMap<std::string, BannerInfo> _createdBanners;
};

}  // namespace sdk::ads
