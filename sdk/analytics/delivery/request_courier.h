#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "sdk/analytics/delivery/failed_request_storage.h"
#include "sdk/analytics/delivery/request_dispatcher.h"
#include "sdk/foundation/app/network_information.h"

namespace sdk::analytics {

/// Gets closed batches to the server: a few at a time, oldest first, with a pause after repeated failures. What cannot
/// be sent now is stored, and sent after the next success, in this launch or a later one.
///
/// Any thread. Its work runs on the pool, where it can finish while the app exits. Make it with `std::make_shared`.
class RequestCourier final : public std::enable_shared_from_this<RequestCourier> {
 public:
  RequestCourier(const std::string& host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
                 std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<INetworkInformation> networkInformation,
                 int maxStoredEventsPerFile);

  /// Queues a request; `RunDispatch` starts it.
  void Add(Request request);
  void RunDispatch();
  /// Writes all that waits or is in flight to the disk before it returns, so that an end of the app in the background
  /// costs none of it. One that is answered later may then arrive twice.
  void SerializePendingBatches();
  engine::Task<> StartDispatchingLegacyEvents();

 private:
  using Result = AnalyticsRequestDispatchResult;
  /// A result, and whether the request is now safe without the memory: delivered, stored again or dropped.
  struct Dispatched {
    Result result;
    bool settled = true;
  };

  /// A request that waits for its answer, and whether a pause has written it to the disk meanwhile.
  struct InFlight {
    Request request;
    bool stored = false;
  };
  /// Where a request comes from: a dispatch of the queue, by its number, or the storage, which keeps a copy of it
  /// until it is settled.
  using Origin = std::optional<std::uint64_t>;

  engine::Task<> DispatchInTurn(Request request, std::uint64_t dispatch);
  engine::Task<Dispatched> DoDispatchBatch(Request request, Origin origin);
  engine::Task<Result> Attempt(const Request& request);
  void UpdateCooldown(const Result& result);
  bool IsCooldownActive() const;
  void Report(const Result& result) const;
  /// False when the request was worth storing and could not be stored.
  bool KeepOrDrop(const Request& request, const Result& result, Origin origin);
  /// Whether a pause has stored it already; it is no longer in flight either way.
  bool Land(Origin origin);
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
  std::deque<Request> _pendingBatches;
  std::map<std::uint64_t, InFlight> inFlight;
  std::uint64_t dispatches = 0;
  int freeDispatches;
  int _failedRequests = 0;
  /// On the steady clock.
  std::optional<double> _cooldownStartedTimestamp;
};

}  // namespace sdk::analytics
