/*
 * Wrappers that show the same contract as the analytics or attribution service behind them, so a
 * caller can use either in its place. They override event tracking to consult a sampler, and
 * `Initialize` to create it. Calls about errors, revenue and purchases are forwarded unsampled,
 * and the rest is left to `ServiceForwarder`.
 */
#pragma once

#include <optional>

#include "sdk/services/contracts/analytics_base.h"
#include "sdk/services/contracts/attribution.h"
#include "sdk/services/sampling/event_sampler.h"
#include "sdk/services/sampling/service_forwarder.h"

// Each drops the events that its configuration samples out for this install. Until it is initialized, all pass.

namespace sdk {

class AnalyticsWithSampling final : public ServiceForwarder<AnalyticsBase, AnalyticsBase> {
 public:
  using ServiceForwarder::ServiceForwarder;

  void Initialize(OnInitializedCallback onInitialized) override;
  void TrackEvent(const AnalyticsEvent& analyticsEvent) override;
  void TrackErrorEvent(ErrorSeverity severity, std::string_view message) override;
  // Revenue is not sampled, so its totals do not shrink with the configured share.
  void TrackAdRevenue(const AdRevenueData& adRevenueData) override { wrapped->TrackAdRevenue(adRevenueData); }
  void TrackIapRevenue(const InAppPurchaseData& purchase) override { wrapped->TrackIapRevenue(purchase); }

 private:
  // Empty until `Initialize`, because building a sampler needs the configuration handle and the
  // install id.
  std::optional<EventSampler> _eventSampler;
};

// Offers the callback form whatever the wrapped service can do, so a successful `dynamic_cast` to
// that interface does not show that the call will work.
class AttributionWithSampling final : public ServiceForwarder<IAttribution, IAttribution>,
                                      public IAttributionWithInitializationCallback {
 public:
  using ServiceForwarder::ServiceForwarder;

  void Initialize(std::string_view value) override;
  /// Throws `std::logic_error` when the wrapped service lacks this form.
  void Initialize(std::string_view value, OnInitializedCallback onInitialized) override;
  void TrackEvent(std::string_view eventName, const AnalyticsParameters& arguments) override;
  void TrackEventWithPartnerParameters(std::string_view eventName, const AnalyticsParameters& partnerParameters,
                                       const AnalyticsParameters& arguments) override;
  void TrackInAppPurchaseEvent(const InAppPurchaseData& purchase) override;
  void TrackAdRevenue(const AdRevenueData& adRevenueData) override { wrapped->TrackAdRevenue(adRevenueData); }

 private:
  // Both forms of `Initialize` fill this, and whichever ran last supplies the sampler.
  std::optional<EventSampler> _eventSampler;
};

}  // namespace sdk
