/*
 * Fans analytics events and ad revenue out to the registered services; events hop to the main
 * thread when needed, while ad revenue goes out on the calling thread.
 */
#include "sdk/services/tracking/analytics_event_tracker.h"

#include "engine/core/tasks/main_thread.h"
#include "sdk/services/contracts/bridge_services.h"

namespace sdk {
namespace {

void Deliver(const AnalyticsEvent& analyticsEvent) {
  for (const auto& service : PelkoBridgeServices::Analytics()) service->TrackEvent(analyticsEvent);
  AnalyticsEventTracker::EventTracked.Raise(analyticsEvent);
}

}  // namespace

EventId AnalyticsEventTracker::TrackEvent(std::shared_ptr<const AnalyticsEvent> analyticsEvent) {
  if (engine::MainThread::IsCurrent()) {
    Deliver(*analyticsEvent);
  } else {
    // The captured shared pointer keeps the event alive until the posted task runs, by which time
    // the caller may have dropped its own; the id can therefore be returned before delivery.
    engine::MainThread::Post([analyticsEvent] { Deliver(*analyticsEvent); });
  }
  return analyticsEvent->EventId();
}

void AnalyticsEventTracker::TrackAdRevenue(const AdRevenueData& adRevenueData) {
  for (const auto& service : PelkoBridgeServices::Analytics()) service->TrackAdRevenue(adRevenueData);
  for (const auto& service : PelkoBridgeServices::Attributions()) service->TrackAdRevenue(adRevenueData);
}

}  // namespace sdk
