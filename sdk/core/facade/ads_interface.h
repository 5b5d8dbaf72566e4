#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "sdk/services/ad_records.h"
#include "sdk/services/enumerations.h"

namespace sdk {

struct BannerStyle {
  BannerSize Size = BannerSize::BANNER;
  BannerPosition Position = BannerPosition::BOTTOM;
  std::optional<engine::Color> BackgroundColor;
};

struct BannerData {
  BannerStyle Style;
  sdk::AdInfo AdInfo{};
};

/// Shows ads; `Events` tells what became of them. Main thread only.
///
/// Until the SDK is initialized every call does nothing and every query answers false, 0 or an empty list, except
/// that a banner's load, position and colour are remembered and carried out then. The ads core chooses and loads the
/// ad units itself, so placement ids are ignored and the preload requests do nothing.
class IPelkoKorvelAds {
 public:
  void LoadExtraRewardedVideoAd(std::string_view /*adUnitId*/) {}
  void LoadHighValueRewardedVideoAd() {}
  void ShowRewardedVideoAd(std::string_view placementName, std::string_view placementId = {});
  void ShowHighValueRewardedVideoAd(std::string_view placementName);
  bool IsRewardedVideoAdAvailable(std::string_view placementId = {}) const;
  bool IsHighValueRewardedVideoAdAvailable(std::string_view placementId = {}) const;

  /// Only the position has an effect; it is `BOTTOM` where none is given.
  void LoadBanner(BannerSize size, BannerPosition position, std::string_view placementId = {},
                  std::optional<engine::Color> backgroundColor = {});
  void LoadBanner(std::string_view placementId = {}, std::optional<engine::Color> backgroundColor = {});
  void LoadBanner(engine::Color backgroundColor);
  void LoadBanner(BannerPosition position, std::string_view placementId = {});
  void LoadBanner(BannerSize size, std::string_view placementId = {});
  void ShowBanner(std::string_view placementId = {});
  void HideBanner(std::string_view placementId = {});
  void DestroyBanner(std::string_view placementId = {});
  /// In screen pixels; 0 while no banner is visible.
  int GetBannerHeight() const;
  void SetBannerPosition(BannerPosition position);
  void SetBannerBackgroundColor(engine::Color color);
  std::vector<BannerData> GetAllDisplayedBannerData() const;

  void LoadExtraInterstitial(std::string_view /*adUnitId*/) {}
  void LoadHighValueInterstitial() {}
  void ShowInterstitial(std::string_view placementName, std::string_view placementId = {});
  void ShowHighValueInterstitial(std::string_view placementName);
  bool IsInterstitialAvailable(std::string_view placementId = {}) const;
  bool IsHighValueInterstitialAvailable(std::string_view placementId = {}) const;

 protected:
  ~IPelkoKorvelAds() = default;
};

}  // namespace sdk
