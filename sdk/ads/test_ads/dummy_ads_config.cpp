/*
 * Registers the test ads' settings under their names and turns the load times from fractional
 * seconds into durations. The three getters share one conversion, which holds for values outside
 * the marked range too.
 */
#include "sdk/ads/test_ads/dummy_ads_config.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturating.h"
#include "sdk/configuration/serialization/config_range.h"

namespace sdk::ads {
namespace {

/// A test ad that takes longer than this to load is of no use to the tester.
constexpr ConfigRange kLoadSeconds{0, 10 * 60};

// Rounds to whole milliseconds and clamps at both ends: 2.5 s gives 2500 ms, -1 s gives 0, and
// 3,000,000 s stops at the largest 32-bit int, 2,147,483,647 ms. The cast has to saturate before
// std::max sees the value, as an overflowing one would not fit an int.
engine::TimeSpan ToDuration(float seconds) {
  return engine::TimeSpan::FromMilliseconds(std::max(engine::SaturatingCast<int>(std::round(seconds * 1000.0)), 0));
}

}  // namespace

void DummyAdsConfig::Describe(engine::Type<DummyAdsConfig>& type) {
  type.Field("ShowAdPrompts", &DummyAdsConfig::ShowAdPrompts);
  type.Field("BannerLoadDurationInSeconds", &DummyAdsConfig::BannerLoadDurationInSeconds).Mark(kLoadSeconds);
  type.Field("InterstitialLoadDurationInSeconds", &DummyAdsConfig::InterstitialLoadDurationInSeconds)
      .Mark(kLoadSeconds);
  type.Field("RewardedLoadDurationInSeconds", &DummyAdsConfig::RewardedLoadDurationInSeconds).Mark(kLoadSeconds);
}

engine::TimeSpan DummyAdsConfig::BannerLoadDuration() const { return ToDuration(BannerLoadDurationInSeconds); }

engine::TimeSpan DummyAdsConfig::InterstitialLoadDuration() const {
  return ToDuration(InterstitialLoadDurationInSeconds);
}

engine::TimeSpan DummyAdsConfig::RewardedLoadDuration() const { return ToDuration(RewardedLoadDurationInSeconds); }

}  // namespace sdk::ads
