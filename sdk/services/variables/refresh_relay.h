#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/liveops/segmentation_info.h"

namespace sdk {
class AnalyticsEvent;
}  // namespace sdk

namespace sdk::Tarvik {

/// Asks for a new configuration after an analytics event that may have moved the player to another segment.
/// A burst of such events gives one request, `RefreshDelay` after the last. Main thread only.
class LiveOpsConfigRefreshRelay final : public engine::Tracked {
 public:
  static constexpr engine::TimeSpan RefreshDelay = engine::TimeSpan::FromSeconds(5);

  LiveOpsConfigRefreshRelay();

  engine::Event<> ConfigRefreshRequested;
  std::vector<liveops::AnalyticsEventPredicate> EventPredicatesForRefresh;

 private:
  void OnEventTracked(const AnalyticsEvent& analyticsEvent);
  engine::Task<> RequestRefreshLater(engine::CancellationToken token);

  engine::CancellationSource pendingRefresh;
};

}  // namespace sdk::Tarvik
