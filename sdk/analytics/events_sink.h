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
  /// Before `Initialize`, events wait in memory and go to a file of their own as a batch would close, and at a pause;
  /// the next `Initialize`, in this launch or a later one, batches them first, and deletes the file once their
  /// batches are stored.
  void TrackEvent(BatchAnalyticsEvent event);

  analytics::PlaytimeTool PlaytimeTool{10};

 private:
  void TrackNewInstall();
  /// Into the open batch, which closes when it is full: then gives the stored request that it made.
  std::optional<StoredId> Batch(BatchAnalyticsEvent event);
  /// Gives the stored request that it made, if the batch held events.
  std::optional<StoredId> CloseCurrentBatch();
  engine::Task<> RunIntervalClosing();
  void OnSharedEventDataChanged();
  void OnPersist();
  void BatchEarlyEvents();
  /// Writes those that are not yet in their file.
  void StoreEarlyEvents();
  /// Puts those that an earlier launch stored before the ones of this launch, once.
  void TakeStoredEarlyEvents();
  /// Once every batch made of the stored early events is on the disk.
  void DeleteEarlyEventsOnceStored();

  std::string host;
  std::shared_ptr<IConfigHandle<EventBatchingConfig>> _configHandle;
  SharedEventDataFactory& _sharedEventDataFactory;
  std::shared_ptr<ILogger> _logger;
  /// Null before `Initialize`.
  std::shared_ptr<RequestCourier> courier;
  std::vector<BatchAnalyticsEvent> _earlyEvents;
  bool _storedEarlyEventsTaken = false;
  /// How many of `_earlyEvents`, at their start, an earlier launch stored.
  std::size_t _earlierLaunchEvents = 0;
  /// How many of `_earlyEvents` their file holds, and whether this launch wrote it whole, so that lines can be added.
  std::size_t storedEarlyEvents = 0;
  bool earlyFileWhole = false;
  /// The requests made of them, until all are on the disk and the file is deleted.
  std::vector<StoredId> earlyBatches;
  bool earlyFileToDelete = false;
  Request _currentBatch;
};

}  // namespace sdk::analytics
