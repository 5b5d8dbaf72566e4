/*
 * Adapts an `IAnalytics` service to the `AnalyticsBase` contract: the base class forwards the
 * shared service calls, and the overrides translate initialization and tracking.
 */
#pragma once

#include "sdk/services/contracts/analytics_base.h"
#include "sdk/services/contracts/legacy_analytics.h"
#include "sdk/services/sampling/service_forwarder.h"

namespace sdk {

/// Lets a service written against `IAnalytics` take part as an `AnalyticsBase`.
class AnalyticsInterfaceForwarder final : public ServiceForwarder<AnalyticsBase, IAnalytics> {
 public:
  using ServiceForwarder::ServiceForwarder;

  // Dereferences without a check, so the forwarder must be built with a service that is not null.
  IAnalytics& Implementer() const { return *wrapped; }

  void Initialize(OnInitializedCallback onInitialized) override;
  void TrackEvent(const AnalyticsEvent& analyticsEvent) override;
  void TrackErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void TrackAdRevenue(const AdRevenueData& adRevenueData) override;
  void TrackIapRevenue(const InAppPurchaseData& purchase) override;
};

}  // namespace sdk
