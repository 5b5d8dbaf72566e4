/*
 * Listens to tracked analytics events and, when one matches a predicate, raises a refresh request
 * after a delay that each further match restarts.
 */
#include "sdk/services/variables/refresh_relay.h"

#include <algorithm>

#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk::Tarvik {

LiveOpsConfigRefreshRelay::LiveOpsConfigRefreshRelay() {
  AnalyticsEventTracker::EventTracked.Subscribe(this, &LiveOpsConfigRefreshRelay::OnEventTracked);
}

void LiveOpsConfigRefreshRelay::OnEventTracked(const AnalyticsEvent& analyticsEvent) {
  const auto matches = [&](const liveops::AnalyticsEventPredicate& predicate) {
    return predicate.Match(analyticsEvent.EventName(), analyticsEvent.EventCategory());
  };
  // With no predicates set, nothing matches and no refresh is asked for.
  if (std::ranges::none_of(EventPredicatesForRefresh, matches)) return;

  // The old wait is cancelled before its source is replaced: matches at 0 s and 3 s give one
  // request at 8 s.
  pendingRefresh.Cancel();
  pendingRefresh = engine::CancellationSource();
  RequestRefreshLater(pendingRefresh.Token());
}

engine::Task<> LiveOpsConfigRefreshRelay::RequestRefreshLater(engine::CancellationToken token) {
  co_await engine::Delay(RefreshDelay, token);
  ConfigRefreshRequested.Raise();
}

}  // namespace sdk::Tarvik
