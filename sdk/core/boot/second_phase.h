#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "sdk/core/ad_reporting/ad_lifecycle_analytics.h"
#include "sdk/core/boot/initialization_status.h"
#include "sdk/core/sessions/analytics_helper.h"
#include "sdk/services/contracts/collected_service.h"

namespace sdk {

/// The boot's second phase, and the owner of what it starts: the remote variables, the ads core and the analytics at
/// once; ads, attribution and customer support when the internet is reachable. Main thread only.
class SecondPhase final : public engine::Tracked {
 public:
  /// Waits for the first phase, and does nothing if that failed. It ends without waiting for the internet.
  /// A failure is logged, and leaves running what has started.
  engine::Task<> Run();

 private:
  engine::Task<> RunSteps();
  void InitializeAnalytics();
  void InitializeAttribution();
  OnInitializedCallback ReportToStatus();
  engine::Task<> ContinueWhenOnline();
  void FollowApplication();
  void OnSdkInitialized();

  InitializationStatus _initializationStatus;
  AnalyticsHelper _analyticsHelper;
  std::optional<AdLifecycleAnalytics> adAnalytics;
};

}  // namespace sdk
