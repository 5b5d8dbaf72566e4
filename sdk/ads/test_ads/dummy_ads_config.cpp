#include "sdk/ads/test_ads/dummy_ads_config.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturating.h"

namespace sdk::ads {
namespace {

engine::TimeSpan ToDuration(float seconds) {
  return engine::TimeSpan::FromMilliseconds(std::max(engine::SaturatingCast<int>(std::round(seconds * 1000.0)), 0));
}

}  // namespace

void DummyAdsConfig::Describe(engine::Type<DummyAdsConfig>& type) {
  type.Field("ShowAdPrompts", &DummyAdsConfig::ShowAdPrompts);
  type.Field("BannerLoadDurationInSeconds", &DummyAdsConfig::BannerLoadDurationInSeconds);
  type.Field("InterstitialLoadDurationInSeconds", &DummyAdsConfig::InterstitialLoadDurationInSeconds);
  type.Field("RewardedLoadDurationInSeconds", &DummyAdsConfig::RewardedLoadDurationInSeconds);
}

engine::TimeSpan DummyAdsConfig::BannerLoadDuration() const { return ToDuration(BannerLoadDurationInSeconds); }

engine::TimeSpan DummyAdsConfig::InterstitialLoadDuration() const {
  return ToDuration(InterstitialLoadDurationInSeconds);
}

engine::TimeSpan DummyAdsConfig::RewardedLoadDuration() const { return ToDuration(RewardedLoadDurationInSeconds); }

}  // namespace sdk::ads
