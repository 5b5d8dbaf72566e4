#pragma once

#include <string_view>

#include "sdk/services/ad_records.h"
#include "sdk/services/contracts/collected_service.h"
#include "sdk/services/enumerations.h"

namespace sdk {

class AnalyticsEvent;

/// An analytics service. The boot creates every registered one in its first phase and initializes it in the second,
/// so events can arrive before `Initialize`.
class AnalyticsBase : public ICollectedService {
 public:
  virtual void Initialize(OnInitializedCallback /*onInitialized*/) {}
  virtual void TrackErrorEvent(ErrorSeverity /*severity*/, std::string_view /*message*/) {}
  virtual void TrackAdRevenue(const AdRevenueData& /*adRevenueData*/) {}
  virtual void SetCustomDimension01(std::string_view /*text*/) {}
  virtual void SetCustomDimension02(std::string_view /*text*/) {}
  virtual void SetCustomDimension03(std::string_view /*text*/) {}
  /// The event is gone after the call.
  virtual void TrackEvent(const AnalyticsEvent& /*analyticsEvent*/) {}
  virtual void TrackIapRevenue(const InAppPurchaseData& /*purchase*/) {}
};

}  // namespace sdk
