#include "sdk/ads/waterfall/waterfall_config.h"

#include <cmath>

namespace sdk::ads {

void GrowthCurve::Describe(engine::Type<GrowthCurve>& type) {
  type.Field("InitialValue", &GrowthCurve::InitialValue);
  type.Field("GrowthRate", &GrowthCurve::GrowthRate);
}

float GrowthCurve::GetExponentialGrowth(int iterations) const {
  return InitialValue * std::pow(1 + GrowthRate, static_cast<float>(iterations));
}

void AdPlacementConfig::Describe(engine::Type<AdPlacementConfig>& type) {
  type.Field("AdUnitId", &AdPlacementConfig::AdUnitId);
  type.Field("IsHighValue", &AdPlacementConfig::IsHighValue);
}

void AdWaterfallConfig::Describe(engine::Type<AdWaterfallConfig>& type) {
  type.Field("MaxWaterfallAttempts", &AdWaterfallConfig::MaxWaterfallAttempts);
  type.Field("ExtraLoadAttempts", &AdWaterfallConfig::ExtraLoadAttempts);
  type.Field("ExtraLoadDelay", &AdWaterfallConfig::ExtraLoadDelay);
  type.Field("Ads", &AdWaterfallConfig::Ads);
}

void BannerWaterfallConfig::Describe(engine::Type<BannerWaterfallConfig>& type) {
  type.Base<AdWaterfallConfig>();
  type.Field("DefaultBannerStyle", &BannerWaterfallConfig::DefaultBannerStyle);
}

}  // namespace sdk::ads
