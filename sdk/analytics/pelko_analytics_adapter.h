#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/events_sink.h"
#include "sdk/analytics/tools/automatic_events.h"
#include "sdk/services/contracts/analytics_base.h"

namespace sdk::analytics {

/// A revenue as the server takes it: 15 significant digits, without an exponent.
std::string RevenueText(double revenue);

/// The SDK's own analytics, as one of the services that the boot collects.
class PelkoAnalyticsAdapter final : public AnalyticsBase, public engine::Tracked {
 public:
  PelkoAnalyticsAdapter();

  bool SupportsEditor() const override { return true; }
  /// Reports once the remote variables are initialized, since every request names their variants.
  void Initialize(OnInitializedCallback onInitialized) override;
  void TrackEvent(const AnalyticsEvent& analyticsEvent) override;
  void TrackErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void TrackAdRevenue(const AdRevenueData& data) override;

 private:
  void Track(BatchAnalyticsEvent event);
  void TrackLegacyStorageSize();
  void OnFrame();

  std::shared_ptr<IMetricRecorder> _eventCreatedMetricRecorder;
  AppLifeCycleTool _appLifeCycleTool;
  SharedEventDataFactory sharedEventDataFactory;
  EventsSink _sink;
  PelkoAnalyticsFpsTool _analyticsFpsTool;
  PelkoAnalyticsSceneChangeTool _sceneChangeTool;
};

}  // namespace sdk::analytics
