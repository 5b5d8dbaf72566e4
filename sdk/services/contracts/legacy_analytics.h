#pragma once

#include <string_view>

#include "sdk/services/ad_records.h"
#include "sdk/services/contracts/collected_service.h"
#include "sdk/services/enumerations.h"

namespace sdk {

/// The older contract of an analytics service, with one operation for each kind of event.
/// `AnalyticsInterfaceForwarder` adapts it to `AnalyticsBase`.
class IAnalytics : public ICollectedService {
 public:
  virtual void Initialize() = 0;
  virtual void TrackInAppPurchaseEvent(const InAppPurchaseData& /*purchase*/) {}
  virtual void TrackResourceEvent(ResourceFlowType /*flowType*/, std::string_view /*currency*/, float /*amount*/,
                                  std::string_view /*itemType*/, std::string_view /*itemId*/) {}
  virtual void TrackProgressionEvent(ProgressionStatus /*status*/, std::string_view /*progression01*/, int /*score*/) {}
  virtual void TrackProgressionEvent(ProgressionStatus /*status*/, std::string_view /*progression01*/,
                                     std::string_view /*progression02*/, int /*score*/) {}
  virtual void TrackProgressionEvent(ProgressionStatus /*status*/, std::string_view /*progression01*/,
                                     std::string_view /*progression02*/, std::string_view /*progression03*/,
                                     int /*score*/) {}
  virtual void TrackErrorEvent(ErrorSeverity /*severity*/, std::string_view /*message*/) {}
  virtual void TrackDesignEvent(std::string_view /*eventName*/, float /*eventValue*/) {}
  virtual void TrackAdEvent(AdAction /*action*/, AdType /*adType*/, std::string_view /*adNetwork*/,
                            std::string_view /*adId*/) {}
};

/// For an `IAnalytics` whose start takes time. It is then started through this, in place of `Initialize()`.
class IAnalyticsWithInitializationCallback {
 public:
  virtual ~IAnalyticsWithInitializationCallback() = default;
  virtual void Initialize(OnInitializedCallback onInitialized) = 0;
};

/// For an `IAnalytics` that wants to hear of ad revenue.
class IAnalyticsAdRevenue {
 public:
  virtual ~IAnalyticsAdRevenue() = default;
  virtual void TrackAdRevenue(const AdRevenueData& adRevenueData) = 0;
};

}  // namespace sdk
