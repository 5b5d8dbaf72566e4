#include "sdk/analytics/delivery/request_courier.h"

#include "engine/core/clock.h"
#include "platform/endpoints.h"
#include "sdk/analytics/delivery/legacy_events_loader.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics {

using Outcome = AnalyticsRequestDispatchResult::Outcome;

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

void RequestCourier::Add(Request request) {
  const std::lock_guard lock(mutex);
  _pendingBatches.push_back(std::move(request));
}

void RequestCourier::RunDispatch() {
  for (std::unique_lock lock(mutex); freeDispatches > 0 && !_pendingBatches.empty(); lock.lock()) {
    --freeDispatches;
    Request request = std::move(_pendingBatches.front());
    _pendingBatches.pop_front();
    const std::uint64_t dispatch = ++dispatches;
    inFlight.emplace(dispatch, InFlight{request});
    lock.unlock();
    DispatchInTurn(std::move(request), dispatch);
  }
}

engine::Task<> RequestCourier::DispatchInTurn(Request request, std::uint64_t dispatch) {
  const auto self = shared_from_this();
  co_await engine::ToPool();
  try {
    const engine::Task<Dispatched> dispatched = DoDispatchBatch(std::move(request), dispatch);
    co_await dispatched;
  } catch (const std::exception&) {
    _logger->LogError("Error dispatching batch", std::current_exception());
  }
  {
    const std::lock_guard lock(mutex);
    inFlight.erase(dispatch);
    ++freeDispatches;
  }
  RunDispatch();
}

engine::Task<RequestCourier::Dispatched> RequestCourier::DoDispatchBatch(Request request, Origin origin) {
  const Result result = co_await Attempt(request);
  UpdateCooldown(result);
  if (result.outcome == Outcome::Success) {
    Land(origin);
    RunFailedRequestsDispatch();
    co_return Dispatched{result};
  }
  Report(result);
  co_return Dispatched{result, KeepOrDrop(request, result, origin)};
}

engine::Task<RequestCourier::Result> RequestCourier::Attempt(const Request& request) {
  const bool isReachable = _networkInformation->IsNetworkReachable();
  if (isReachable && !IsCooldownActive()) return _httpDispatcher.DispatchAnalyticsRequest(request);
  unreachable.Record(request.Events.size(), {{"source", request.Source()}});
  return engine::CompletedTask(
      Result{Outcome::NetworkFailure, isReachable ? "Network reachability cooldown" : "Network not reachable"});
}

void RequestCourier::UpdateCooldown(const Result& result) {
  const auto config = _configHandle->Config();
  if (!config->EnableFailureCooldown) return;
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

bool RequestCourier::KeepOrDrop(const Request& request, const Result& result, Origin origin) {
  MetricLabels labels{{"source", request.Source()}};
  // A pause has written it: the copy on the disk is the one to send again.
  if (Land(origin)) return true;
  if (result.IsWorthRetrying()) {
    if (result.outcome == Outcome::NetworkFailure) labels.emplace_back("cooldown", IsCooldownActive());
    stored.Record(request.Events.size(), labels);
    // One from the storage keeps its place there until it is settled; a new one waits in memory if it must.
    return origin ? _failedRequestStorage.WriteMany({&request, 1}) : _failedRequestStorage.WriteCopies({&request, 1});
  }
  if (result.outcome == Outcome::OtherError) {
    _logger->LogWarning("Batch with {0} event(s) permanently lost. Result: {1}", request.Events.size(),
                        result.ToString());
    lost.Record(request.Events.size(), labels);
  }
  return true;
}

bool RequestCourier::Land(Origin origin) {
  if (!origin) return false;
  const std::lock_guard lock(mutex);
  const auto found = inFlight.find(*origin);
  if (found == inFlight.end()) return false;
  const bool stored = found->second.stored;
  inFlight.erase(found);
  return stored;
}

engine::Task<> RequestCourier::RunFailedRequestsDispatch() {
  if (_failedRequestsRunning.exchange(true)) co_return;
  const auto self = shared_from_this();
  try {
    FailedRequestStorageFileReader reader(_failedRequestStorage);
    while (std::optional<Request> request = reader.Next()) {
      for (BatchAnalyticsEvent& event : request->Events) {
        if (event.Source == "primary") event.Source = "offline";
        _logger->LogTrace("Tracking: {} {} from source: {}", event.Name, event.Id, event.Source);
      }
      retried.Record(request->Events.size(), {{"source", request->Source()}});
      const engine::Task<Dispatched> dispatch = DoDispatchBatch(std::move(*request), std::nullopt);
      const Dispatched dispatched = co_await dispatch;
      // One that could not be stored again is not settled: the reader writes it back with the rest, or keeps its file.
      if (dispatched.settled) reader.Settle();
      // That request has gone back to the disk, and the others would follow it round and round.
      if (dispatched.result.IsWorthRetrying()) break;
    }
  } catch (const std::exception&) {
    _logger->LogError("Error running failed requests dispatch.", std::current_exception());
  }
  _failedRequestsRunning = false;
}

void RequestCourier::SerializePendingBatches() {
  std::unique_lock lock(mutex);
  // Those in flight first, as they are the older ones. Their dispatch goes on; whatever its answer, it stores them
  // no more.
  std::vector<Request> requests;
  for (auto& [dispatch, flying] : inFlight) {
    if (!std::exchange(flying.stored, true)) requests.push_back(flying.request);
  }
  requests.insert(requests.end(), std::make_move_iterator(_pendingBatches.begin()),
                  std::make_move_iterator(_pendingBatches.end()));
  _pendingBatches.clear();
  lock.unlock();
  if (requests.empty()) return;

  std::size_t eventCount = 0;
  for (const Request& request : requests) eventCount += request.Events.size();
  serialized.Record(eventCount, {{"source", "primary"}}, requests.size());
  _failedRequestStorage.WriteManySync(requests);
}

engine::Task<> RequestCourier::StartDispatchingLegacyEvents() {
  return engine::RunOnPool([self = shared_from_this()] {
    LegacyEventsLoader::MoveLegacyEvents(*self->_fileSystem, self->_failedRequestStorage);
  });
}

}  // namespace sdk::analytics
