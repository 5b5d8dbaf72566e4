#pragma once

#include <memory>
#include <vector>

#include "sdk/analytics/delivery/request_courier.h"
#include "sdk/analytics/shared_event_data_factory.h"
#include "sdk/analytics/tools/playtime_tool.h"

namespace sdk::analytics {

/// Collects events into batches, and closes one when it is full, when it is old, or when what its events share has
/// changed. Main thread only.
class EventsSink final : public engine::Tracked {
 public:
  /// `host` is the analytics service's base address. `sharedEventDataFactory` must outlive the sink.
  EventsSink(std::string host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
             SharedEventDataFactory& sharedEventDataFactory);

  /// With `compatibilityMode`, the first launch also reports where the app was installed from.
  void Initialize(bool compatibilityMode);
  /// Before `Initialize`, events wait in memory, and a pause writes them to a file of their own, which the next
  /// `Initialize`, in this launch or a later one, batches first.
  void TrackEvent(BatchAnalyticsEvent event);

  analytics::PlaytimeTool PlaytimeTool{10};

 private:
  void TrackNewInstall();
  /// Into the open batch, which closes when it is full.
  void Batch(BatchAnalyticsEvent event);
  void CloseCurrentBatch();
  engine::Task<> RunIntervalClosing();
  void OnSharedEventDataChanged();
  void OnPersist();
  void StoreEarlyEvents();
  /// Puts those that a pause of an earlier launch stored before the ones of this launch, once.
  void TakeStoredEarlyEvents();

  std::string host;
  std::shared_ptr<IConfigHandle<EventBatchingConfig>> _configHandle;
  SharedEventDataFactory& _sharedEventDataFactory;
  std::shared_ptr<ILogger> _logger;
  /// Null before `Initialize`.
  std::shared_ptr<RequestCourier> courier;
  std::vector<BatchAnalyticsEvent> _earlyEvents;
  bool _storedEarlyEventsTaken = false;
  /// How many of `_earlyEvents`, at their start, a pause of an earlier launch stored.
  std::size_t _earlierLaunchEvents = 0;
  Request _currentBatch;
};

}  // namespace sdk::analytics
