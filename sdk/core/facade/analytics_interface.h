#pragma once

#include <string_view>

#include "sdk/services/ad_records.h"
#include "sdk/services/enumerations.h"
#include "sdk/services/tracking/analytics_value.h"

namespace sdk {

struct InAppPurchaseData;

/// Reports events to the analytics and attribution services. Main thread only.
///
/// Events reach the services that the boot has collected so far. An exception from a service reaches the caller, and
/// a flow type or status outside its enumeration is a `std::out_of_range`.
class IPelkoKorvelAnalytics {
 public:
  /// Attributes go to the live-ops service, in at most one request a minute.
  void SetUserAttribute(std::string_view name, AnalyticsValue value);
  virtual void SetUserAttributes(const AnalyticsParameters& attributes) = 0;

  /// Does nothing: this facade does not report purchases.
  void TrackInAppPurchaseEvent(const InAppPurchaseData& /*purchase*/) {}
  /// With an `itemId`, an item event follows the resource event.
  void TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId);
  /// A whole number is taken as a level id; any other text makes the design event "progression_event".
  void TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01, int score = 0);
  void TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                             std::string_view progression02, int score = 0);
  void TrackProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                             std::string_view progression02, std::string_view progression03, int score = 0);
  void TrackErrorEvent(ErrorSeverity severity, std::string_view message);
  /// A value of 0 is not sent.
  void TrackDesignEvent(std::string_view eventName, float eventValue = 0);
  void TrackAdEvent(AdAction adAction, AdType adType, std::string_view adNetwork, std::string_view adId);
  void TrackAdRevenue(const AdRevenueData& adRevenueData);
  void TrackAttributionEvent(std::string_view eventName, const AnalyticsParameters& arguments = {});
  void TrackAttributionEventWithPartnerParameters(std::string_view eventName,
                                                  const AnalyticsParameters& partnerParameters,
                                                  const AnalyticsParameters& arguments = {});

 protected:
  ~IPelkoKorvelAnalytics() = default;
};

}  // namespace sdk
