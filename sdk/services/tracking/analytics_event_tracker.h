#pragma once

#include "engine/core/global.h"

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "sdk/services/ad_records.h"
#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

/// The one road from an event to the analytics services.
class AnalyticsEventTracker {
 public:
  /// Any thread. The event is delivered on the main thread, at once when called there: to every analytics service in
  /// turn, then to `EventTracked`. An exception from a service ends that delivery.
  static EventId TrackEvent(std::shared_ptr<const AnalyticsEvent> analyticsEvent);

  template <std::derived_from<AnalyticsEvent> Event>
  static EventId TrackEvent(Event analyticsEvent, AnalyticsParameters extra = {}) {
    if (!extra.empty()) analyticsEvent.ExtraParameters = std::move(extra);
    return TrackEvent(std::make_shared<const Event>(std::move(analyticsEvent)));
  }

  /// Main thread. To the analytics services, then to the attribution services.
  static void TrackAdRevenue(const AdRevenueData& adRevenueData);

  struct EventTrackedTag;
  static inline engine::GlobalEvent<engine::Event<AnalyticsEvent>, EventTrackedTag> EventTracked;
};

}  // namespace sdk
