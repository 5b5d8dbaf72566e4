#pragma once

#include <string>

#include "sdk/services/enumerations.h"

namespace sdk {

/// How analytics name the three ad formats.
inline constexpr char BannerAdTypeName[] = "banner";
inline constexpr char InterstitialAdTypeName[] = "interstitial";
inline constexpr char RewardedVideoAdTypeName[] = "rewarded_video";

/// The ad that one of the static `Events` is about.
struct AdInfo {
  std::string PlacementId;  ///< The ad unit id, not a placement name. Empty when no ad is loaded.
  sdk::AdType AdType = sdk::AdType::Undefined;
  sdk::AdPlacementType AdPlacementType = sdk::AdPlacementType::HighValue;

  operator const std::string&() const { return PlacementId; }
  bool operator==(const AdInfo&) const = default;
  std::string ToString() const;
};

/// What a rewarded ad granted.
struct VideoAdReward {
  std::string rewardName;
  int rewardAmount = 0;
  std::string placementName = "default";

  std::string ToString() const;
};

/// The revenue of one ad impression, on its way from a provider to the analytics and attribution services.
struct AdRevenueData {
  std::string AdPlatform{};
  std::string Currency{};
  double Revenue = 0;
  std::string NetworkName{};
  std::string AdType{};  ///< One of the three type names; the ad analytics fill it in.
  std::string AdGroupType{};
  std::string ImpressionId{};
  std::string AdPlacamentName{};
  std::string AdUnitId{};
  std::string AdUnitName{};
  std::string AdGroupId{};
  std::string AdGroupName{};
  std::string AdGroupPriority{};
  std::string Precision{};
  std::string PlacementId{};
};

}  // namespace sdk
