/*
 * Ties the waterfall settings to their names in the configuration, marks the ranges and list that
 * need a mark, and computes a value that grows with each try.
 */
#include "sdk/ads/waterfall/waterfall_config.h"
#include "sdk/configuration/serialization/config_range.h"

#include <cmath>

namespace sdk::ads {

void GrowthCurve::Describe(engine::Type<GrowthCurve>& type) {
  type.Field("InitialValue", &GrowthCurve::InitialValue).Mark(ConfigRange{0, 60'000});
  type.Field("GrowthRate", &GrowthCurve::GrowthRate).Mark(ConfigRange{0, 4});
}

// Compound growth: an InitialValue of 500 with a GrowthRate of 0.5 gives 500, 750 and 1125 for
// iterations 0, 1 and 2. A rate of 0 keeps the value constant.
float GrowthCurve::GetExponentialGrowth(int iterations) const {
  return InitialValue * std::pow(1 + GrowthRate, static_cast<float>(iterations));
}

void AdPlacementConfig::Describe(engine::Type<AdPlacementConfig>& type) {
  type.Field("AdUnitId", &AdPlacementConfig::AdUnitId);
  type.Field("IsHighValue", &AdPlacementConfig::IsHighValue);
}

void AdWaterfallConfig::Describe(engine::Type<AdWaterfallConfig>& type) {
  type.Field("MaxWaterfallAttempts", &AdWaterfallConfig::MaxWaterfallAttempts).Mark(ConfigRange{1, 10});
  type.Field("ExtraLoadAttempts", &AdWaterfallConfig::ExtraLoadAttempts).Mark(ConfigRange{0, 10});
  type.Field("ExtraLoadDelay", &AdWaterfallConfig::ExtraLoadDelay);
  type.Field("Ads", &AdWaterfallConfig::Ads).Mark(kConfigListItems);
}

// Base adds the fields of the shared config, so that a banner's settings are read with them too.
void BannerWaterfallConfig::Describe(engine::Type<BannerWaterfallConfig>& type) {
  type.Base<AdWaterfallConfig>();
  type.Field("DefaultBannerStyle", &BannerWaterfallConfig::DefaultBannerStyle);
}

}  // namespace sdk::ads
