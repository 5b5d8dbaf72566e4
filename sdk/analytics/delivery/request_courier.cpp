/*
 * Takes each batch through one path, whether it comes from the queue or from the storage: an
 * attempt, the cooldown count, then removal or release of its stored copy. Queued batches need a
 * free dispatch slot, and one that ends frees its slot and starts the next. A success also starts
 * a single pass over the stored requests, which stops at the first result worth retrying. The
 * mutex guards the queue, the slots and the cooldown, and is not held during a disk write or a
 * send.
 */
#include "sdk/analytics/delivery/request_courier.h"

#include "engine/core/clock.h"
#include "platform/endpoints.h"
#include "sdk/analytics/delivery/legacy_events_loader.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics {

using Outcome = AnalyticsRequestDispatchResult::Outcome;

// The parameters are moved from, so later initialisers read the members, which are declared before
// them. The number of slots is read once and is at least one: a setting of 0 would otherwise leave
// the queue standing.
RequestCourier::RequestCourier(const std::string& host,
                               std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle,
                               std::shared_ptr<IFileSystem> fileSystem,
                               std::shared_ptr<INetworkInformation> networkInformation, int maxStoredEventsPerFile)
    : hasServer(platform::Endpoints::IsSet(host)),
      _configHandle(std::move(configHandle)),
      _fileSystem(std::move(fileSystem)),
      _networkInformation(std::move(networkInformation)),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.EventsSink")),
      _httpDispatcher(host, _configHandle),
      _failedRequestStorage(_fileSystem, TargetDirectory::Persistent.ToPath("PelkoAnalytics", "FailedRequests"),
                            maxStoredEventsPerFile),
      freeDispatches(std::max(_configHandle->Config()->MaxConcurrentDispatches, 1)) {}

StoredId RequestCourier::Add(Request request) {
  // Stored before the lock is taken, so that a slow disk does not hold up the dispatches that need
  // the mutex.
  const StoredId id = _failedRequestStorage.Keep(request);
  const std::lock_guard lock(mutex);
  _pendingBatches.push_back({id, std::move(request)});
  return id;
}

void RequestCourier::RunDispatch() {
  // The lock is dropped before a batch starts, because `DispatchInTurn` takes the same mutex, and
  // is taken again before the condition is read. With 2 free slots and 5 batches, two start here
  // and the other three as slots come free.
  for (std::unique_lock lock(mutex); freeDispatches > 0 && !_pendingBatches.empty(); lock.lock()) {
    --freeDispatches;
    StoredRequest request = std::move(_pendingBatches.front());
    _pendingBatches.pop_front();
    lock.unlock();
    DispatchInTurn(std::move(request));
  }
}

engine::Task<> RequestCourier::DispatchInTurn(StoredRequest request) {
  // Keeps the courier alive until the batch is done, even if its owner lets go of it meanwhile.
  const auto self = shared_from_this();
  co_await engine::ToPool();
  try {
    const engine::Task<Result> dispatched = DoDispatchBatch(std::move(request));
    co_await dispatched;
  } catch (const std::exception&) {
    _logger->LogError("Error dispatching batch", std::current_exception());
  }
  {
    const std::lock_guard lock(mutex);
    // Reached after a caught exception too: otherwise the slot would be lost, and after enough of
    // them nothing would leave the queue.
    ++freeDispatches;
  }
  RunDispatch();
}

engine::Task<RequestCourier::Result> RequestCourier::DoDispatchBatch(StoredRequest request) {
  const Result result = co_await Attempt(request.request);
  UpdateCooldown(result);
  if (result.outcome == Outcome::Success) {
    _failedRequestStorage.Remove(request.id);
    // The server is answering, so stored requests are worth a try now. When this success belongs
    // to that very pass, the running flag makes the call return at once.
    RunFailedRequestsDispatch();
    co_return result;
  }
  Report(result);
  Settle(request, result);
  co_return result;
}

engine::Task<RequestCourier::Result> RequestCourier::Attempt(const Request& request) {
  const bool isReachable = _networkInformation->IsNetworkReachable();
  if (isReachable && !IsCooldownActive()) return _httpDispatcher.DispatchAnalyticsRequest(request);
  // Nothing is sent from here on: the batch gets a ready network failure, and is settled just like
  // one that failed on its way.
  unreachable.Record(request.Events.size(), {{"source", request.Source()}});
  return engine::CompletedTask(
      Result{Outcome::NetworkFailure, isReachable ? "Network reachability cooldown" : "Network not reachable"});
}

void RequestCourier::UpdateCooldown(const Result& result) {
  const auto config = _configHandle->Config();
  if (!config->EnableFailureCooldown) return;
  // Read before locking, since `IsCooldownActive` takes the same mutex, which a thread cannot take
  // twice. Failures during a cooldown are not counted. With a threshold of 3, the third failure in
  // a row starts the cooldown and sets the count back to 0.
  const bool wasActive = IsCooldownActive();
  const std::lock_guard lock(mutex);
  if (result.outcome == Outcome::Success) {
    _failedRequests = 0;
  } else if (!wasActive && ++_failedRequests >= config->FailureThreshold) {
    _failedRequests = 0;
    _cooldownStartedTimestamp = engine::Clock::RealTime();
  }
}

bool RequestCourier::IsCooldownActive() const {
  const auto length = engine::TimeSpan::FromSeconds(_configHandle->Config()->FailureCooldownSeconds);
  // A span within one start: the steady clock, which no setting of the calendar moves.
  const double now = engine::Clock::RealTime();
  const std::lock_guard lock(mutex);
  // A cooldown ends by time alone: with a length of 60 seconds, one begun at 100 is active at 159
  // and over at 160.
  return _cooldownStartedTimestamp && now - *_cooldownStartedTimestamp < length.TotalSeconds();
}

void RequestCourier::Report(const Result& result) const {
  if (result.outcome == Outcome::AppExit) {
    _logger->LogTrace("Batch dispatch cancelled by app exit — will be retried next session.");
  } else if (result.outcome != Outcome::NetworkFailure) {
    _logger->LogError("Unable to dispatch batch. {0}", result.ToString());
  } else if (hasServer) {
    _logger->LogWarning("Unable to dispatch batch because of a network failure. {0}", result.ToString());
  }
}

void RequestCourier::Settle(const StoredRequest& request, const Result& result) {
  const std::size_t events = request.request.Events.size();
  MetricLabels labels{{"source", request.request.Source()}};
  if (result.IsWorthRetrying()) {
    // It was stored when its batch closed; one that the disk refused then is tried again now.
    if (!_failedRequestStorage.Release(request.id)) return;
    if (result.outcome == Outcome::NetworkFailure) labels.emplace_back("cooldown", IsCooldownActive());
    // Counted only once the request stands on the disk; one that still waits in memory has
    // returned above.
    stored.Record(events, labels);
    return;
  }
  if (result.outcome == Outcome::OtherError) {
    _logger->LogWarning("Batch with {0} event(s) permanently lost. Result: {1}", events, result.ToString());
    lost.Record(events, labels);
  }
  _failedRequestStorage.Remove(request.id);
}

engine::Task<> RequestCourier::RunFailedRequestsDispatch() {
  // The flag is tested and set in one step, so of two successes at the same moment only one starts
  // a pass.
  if (_failedRequestsRunning.exchange(true)) co_return;
  const auto self = shared_from_this();
  try {
    // Lives inside the `try`, so it has released what it still holds before the flag is cleared
    // and another pass can begin.
    FailedRequestStorageFileReader reader(_failedRequestStorage);
    while (std::optional<StoredRequest> request = reader.Next()) {
      for (BatchAnalyticsEvent& event : request->request.Events) {
        // Changes the copy in hand only: the storage gets back just the id, so the event is marked
        // anew at each later try.
        if (event.Source == "primary") event.Source = "offline";
        _logger->LogTrace("Tracking: {} {} from source: {}", event.Name, event.Id, event.Source);
      }
      retried.Record(request->request.Events.size(), {{"source", request->request.Source()}});
      const engine::Task<Result> dispatch = DoDispatchBatch(std::move(*request));
      const Result result = co_await dispatch;
      // That request waits for a later try, and the others would follow it round and round.
      if (result.IsWorthRetrying()) break;
    }
  } catch (const std::exception&) {
    _logger->LogError("Error running failed requests dispatch.", std::current_exception());
  }
  _failedRequestsRunning = false;
}

void RequestCourier::SerializePendingBatches() {
  // Every batch is stored as it closes: what a pause adds is what the disk refused then. The count is of what the
  // disk holds of the batches not yet settled, not of what was asked of it.
  const auto [events, requests] = _failedRequestStorage.WriteManySync();
  if (requests > 0) serialized.Record(events, {{"source", "primary"}}, requests);
}

engine::Task<> RequestCourier::StartDispatchingLegacyEvents() {
  // The captured pointer keeps the courier, and with it the storage, alive while the files are
  // moved.
  return engine::RunOnPool([self = shared_from_this()] {
    LegacyEventsLoader::MoveLegacyEvents(*self->_fileSystem, self->_failedRequestStorage);
  });
}

}  // namespace sdk::analytics
