#pragma once

#include <memory>
#include <string_view>

#include "engine/data/type.h"
#include "sdk/configuration/config_handle.h"
#include "sdk/services/ad_records.h"

namespace sdk {

struct AdViewEventSettings {
  static void Describe(engine::Type<AdViewEventSettings>& type);

  bool Enabled = false;
  /// How many impressions make one event.
  int Cadence = 1;
  /// What they must have earned together for it to be sent.
  double RevenueThreshold = 0;
};

struct AttributionConfig {
  static constexpr std::string_view kConfigId = "sdk-attribution-ad-view";
  static void Describe(engine::Type<AttributionConfig>& type);

  const AdViewEventSettings& For(std::string_view adType) const;

  AdViewEventSettings DefaultSettings;
  AdViewEventSettings BannerSettings;
  AdViewEventSettings InterstitialSettings;
  AdViewEventSettings RewardedVideoSettings;
};

/// Sends the attribution event "af_ad_view" as configured. Impressions add up across launches. Main thread only.
class AttributionAdViewEventManager {
 public:
  explicit AttributionAdViewEventManager(std::shared_ptr<IConfigHandle<AttributionConfig>> configHandle);

  void OnAdRevenue(const AdRevenueData& data) const;

 private:
  std::shared_ptr<IConfigHandle<AttributionConfig>> _configHandle;
};

}  // namespace sdk
