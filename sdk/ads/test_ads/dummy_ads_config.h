#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/data/type.h"

namespace sdk::ads {

struct DummyAdsConfig {
  static constexpr std::string_view kConfigId = "sdk-ads-dummy";
  static void Describe(engine::Type<DummyAdsConfig>& type);

  /// Whole milliseconds, from none to about 25 days whatever the setting says.
  engine::TimeSpan BannerLoadDuration() const;
  engine::TimeSpan InterstitialLoadDuration() const;
  engine::TimeSpan RewardedLoadDuration() const;

  /// Lets the tester decide how each load ends. Otherwise a load is a wait that succeeds.
  bool ShowAdPrompts = false;
  float BannerLoadDurationInSeconds = 2;
  float InterstitialLoadDurationInSeconds = 2;
  float RewardedLoadDurationInSeconds = 3;
};

}  // namespace sdk::ads
