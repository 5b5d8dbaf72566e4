/*
 * Translates `AnalyticsBase` calls into those of the wrapped `IAnalytics`, and finds its optional
 * abilities by `dynamic_cast`.
 */
#include "sdk/services/sampling/analytics_interface_forwarder.h"

#include <utility>

#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

void AnalyticsInterfaceForwarder::Initialize(OnInitializedCallback onInitialized) {
  if (auto* withCallback = dynamic_cast<IAnalyticsWithInitializationCallback*>(&Implementer())) {
    withCallback->Initialize(std::move(onInitialized));
    return;
  }
  // A service without the callback form counts as initialized once this returns, so the callback
  // then runs at once; an empty one is skipped.
  Implementer().Initialize();
  if (onInitialized) onInitialized();
}

void AnalyticsInterfaceForwarder::TrackEvent(const AnalyticsEvent& analyticsEvent) {
  // The event itself chooses which calls to make on the service.
  analyticsEvent.TrackThroughIAnalytics(Implementer());
}

void AnalyticsInterfaceForwarder::TrackErrorEvent(ErrorSeverity severity, std::string_view message) {
  Implementer().TrackErrorEvent(severity, message);
}

void AnalyticsInterfaceForwarder::TrackAdRevenue(const AdRevenueData& adRevenueData) {
  // A service without this interface gets no ad revenue.
  if (auto* listener = dynamic_cast<IAnalyticsAdRevenue*>(&Implementer())) listener->TrackAdRevenue(adRevenueData);
}

void AnalyticsInterfaceForwarder::TrackIapRevenue(const InAppPurchaseData& purchase) {
  Implementer().TrackInAppPurchaseEvent(purchase);
}

}  // namespace sdk
