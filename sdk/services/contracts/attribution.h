#pragma once

#include <string_view>

#include "sdk/services/ad_records.h"
#include "sdk/services/contracts/collected_service.h"
#include "sdk/services/tracking/analytics_value.h"

namespace sdk {

/// An attribution service. The boot initializes it once the internet is reachable, so events can arrive before.
class IAttribution : public ICollectedService {
 public:
  /// `value` is the player's A/B test identifier.
  virtual void Initialize(std::string_view value) = 0;
  virtual void TrackInAppPurchaseEvent(const InAppPurchaseData& /*purchase*/) {}
  virtual void TrackAdRevenue(const AdRevenueData& adRevenueData) = 0;
  virtual void TrackEvent(std::string_view eventName, const AnalyticsParameters& arguments) = 0;
  virtual void TrackEventWithPartnerParameters(std::string_view eventName, const AnalyticsParameters& partnerParameters,
                                               const AnalyticsParameters& arguments) = 0;
};

/// The form through which the boot starts an `IAttribution`. One that lacks it is logged as a failed start.
class IAttributionWithInitializationCallback {
 public:
  virtual ~IAttributionWithInitializationCallback() = default;
  virtual void Initialize(std::string_view value, OnInitializedCallback onInitialized) = 0;
};

}  // namespace sdk
