#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "sdk/ads/contracts/ad_types.h"

namespace sdk::ads {

struct GrowthCurve {
  static void Describe(engine::Type<GrowthCurve>& type);

  float GetExponentialGrowth(int iterations) const;

  float InitialValue = 0;
  float GrowthRate = 0;
};

struct AdPlacementConfig {
  static void Describe(engine::Type<AdPlacementConfig>& type);

  std::string AdUnitId;  ///< An entry without one never loads.
  bool IsHighValue = false;
};

struct AdWaterfallConfig {
  static void Describe(engine::Type<AdWaterfallConfig>& type);

  /// Passes for each load. After this many failed ones in a row, the format loads no more in this process.
  int MaxWaterfallAttempts = 3;
  /// Further tries of the last ad unit, when a pass has found nothing.
  int ExtraLoadAttempts = 2;
  /// The milliseconds before each of them.
  GrowthCurve ExtraLoadDelay{500, 0.5f};
  /// In the order in which they are tried. A server may write null for an entry.
  std::vector<std::optional<AdPlacementConfig>> Ads;
};

struct RewardedWaterfallConfig : AdWaterfallConfig {
  static constexpr std::string_view kConfigId = "sdk-ads-rewarded-waterfall";
};

struct InterstitialWaterfallConfig : AdWaterfallConfig {
  static constexpr std::string_view kConfigId = "sdk-ads-interstitial-waterfall";
};

struct BannerWaterfallConfig : AdWaterfallConfig {
  static constexpr std::string_view kConfigId = "sdk-ads-banner-waterfall";
  static void Describe(engine::Type<BannerWaterfallConfig>& type);

  IReadOnlyBannerStyle DefaultBannerStyle;
};

}  // namespace sdk::ads
