#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "sdk/analytics/delivery/failed_request_storage.h"
#include "sdk/analytics/delivery/request_dispatcher.h"
#include "sdk/foundation/app/network_information.h"

namespace sdk::analytics {

/// Gets closed batches to the server: a few at a time, oldest first, with a pause after repeated failures. Each
/// batch is stored before its first attempt and stays stored until the server has taken it or refused it for good,
/// so that an end of the app at any instant costs none of them; the queue in memory only spares reading them back.
/// What the server does not take now is sent after the next success, in this launch or a later one.
///
/// Any thread. Its work runs on the pool, where it can finish while the app exits. Make it with `std::make_shared`.
class RequestCourier final : public std::enable_shared_from_this<RequestCourier> {
 public:
  RequestCourier(const std::string& host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
                 std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<INetworkInformation> networkInformation,
                 int maxStoredEventsPerFile);

  /// Stores a closed batch and queues it; `RunDispatch` starts it.
  StoredId Add(Request request);
  void RunDispatch();
  /// Whether a request that `Add` gave is on the disk, or settled.
  bool IsSafe(StoredId id) { return _failedRequestStorage.IsSafe(id); }
  /// Writes what the disk refused before, so that an end of the app in the background costs nothing that is queued,
  /// in flight or in the hands of the reader of stored requests. One that is answered later may then arrive twice.
  void SerializePendingBatches();
  /// Writes what the disk refused before, if it takes it now.
  void WriteUnwritten() { _failedRequestStorage.WriteWaitingAgain(); }
  engine::Task<> StartDispatchingLegacyEvents();

 private:
  using Result = AnalyticsRequestDispatchResult;

  engine::Task<> DispatchInTurn(StoredRequest request);
  /// Settles the stored request by the result: removed, or released for a later try.
  engine::Task<Result> DoDispatchBatch(StoredRequest request);
  engine::Task<Result> Attempt(const Request& request);
  void UpdateCooldown(const Result& result);
  bool IsCooldownActive() const;
  void Report(const Result& result) const;
  void Settle(const StoredRequest& request, const Result& result);
  engine::Task<> RunFailedRequestsDispatch();

  const bool hasServer;
  const std::shared_ptr<IConfigHandle<EventBatchingConfig>> _configHandle;
  const std::shared_ptr<IFileSystem> _fileSystem;
  const std::shared_ptr<INetworkInformation> _networkInformation;
  const std::shared_ptr<ILogger> _logger;
  HttpAnalyticsRequestDispatcher _httpDispatcher;
  FailedRequestStorage _failedRequestStorage;

  RequestGauges stored{"sdk.analytics.events_stored_to_disk", "sdk.analytics.batches_stored_to_disk"};
  RequestGauges unreachable{"sdk.analytics.events_network_unreachable", "sdk.analytics.batches_network_unreachable"};
  RequestGauges retried{"sdk.analytics.events_retried_from_disk", "sdk.analytics.batches_retried_from_disk"};
  RequestGauges serialized{"sdk.analytics.events_serialized_on_pause", "sdk.analytics.batches_serialized_on_pause"};
  RequestGauges lost{"sdk.analytics.events_lost", "sdk.analytics.batches_lost"};

  std::atomic<bool> _failedRequestsRunning = false;
  mutable std::mutex mutex;
  std::deque<StoredRequest> _pendingBatches;
  int freeDispatches;
  int _failedRequests = 0;
  /// On the steady clock.
  std::optional<double> _cooldownStartedTimestamp;
};

}  // namespace sdk::analytics
