/*
 * Collects log lines and metrics from any thread in a queue and uploads them in batches from one
 * background loop. Initialize publishes the service, hooks it into the log and waits on the loop,
 * which keeps the service alive. Entries move from _logEntriesQueue to _entriesInSink when a send
 * begins; success clears the sink, a timeout or connection error moves them back, and after other
 * failures they stay there to join a later batch. The service's own messages start with
 * kLogPrefix, which the filter rejects, so a failing upload cannot feed itself.
 */
#include "game/shell/log_shipping/coralogix_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "platform/endpoints.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/telemetry/logging/stack_trace.h"

namespace game {

namespace {

using engine::Log;
using engine::TimeSpan;

constexpr std::string_view kLogPrefix = "[CoralogixService]: ";
constexpr std::size_t kMaxWaiting = 10;

/// The app's clock for other threads, and its running service, which may be read from any thread.
struct ShippingState {
  std::atomic<float> cachedRealtime = 0;
  std::mutex instanceMutex;
  // Weak, so that the running task of Initialize stays the owner. Unlike the atomic time, the
  // pointer needs the mutex, since one thread may replace it while another locks it.
  std::weak_ptr<CoralogixService> instance;
};

void Publish(const std::shared_ptr<CoralogixService>& service) {
  ShippingState& state = engine::Global<ShippingState>();
  const std::lock_guard lock(state.instanceMutex);
  state.instance = service;
}

LogType TypeOfLevel(engine::LogLevel level) {
  if (level == engine::LogLevel::kError) return LogType::Error;
  return level == engine::LogLevel::kWarning ? LogType::Warning : LogType::Log;
}

std::optional<std::string> Cut(std::string_view text, int maxSize) {
  // A limit of 0 drops a text altogether, while a text that was empty to begin with stays an empty
  // string.
  if (maxSize <= 0 && !text.empty()) return std::nullopt;
  return std::string(engine::CutToCharacters(text, std::max(maxSize, 0)));
}

sdk::HttpRequest<sdk::HttpResponse<>> BuildUpload(std::span<const CoralogixLogEntry> batch) {
  const platform::Endpoints& endpoints = platform::GetEndpoints();
  return sdk::HttpRequestBuilder::Post(endpoints.logs + "/logs/v1/singles")
      .AddHeader("Authorization", "Bearer " + endpoints.logsKey)
      .SetJsonRequestBody(CoralogixHelper::Serialize(batch))
      .SetSingleRequestTimeout(TimeSpan::FromSeconds(5))
      .Build();
}

}  // namespace

std::atomic<float>& TimeProvider::_cachedRealtime() { return engine::Global<ShippingState>().cachedRealtime; }

void TimeProvider::OnUpdate() { _cachedRealtime() = static_cast<float>(engine::Clock::RealTime()); }

std::shared_ptr<CoralogixService> CoralogixService::Instance() {
  ShippingState& state = engine::Global<ShippingState>();
  const std::lock_guard lock(state.instanceMutex);
  return state.instance.lock();
}

engine::Task<> CoralogixService::Initialize() {
  if (Instance() || sdk::ApplicationInfo::IsEditor()) co_return;
  const auto service = std::make_shared<CoralogixService>();
  service->_configHandle = sdk::FollowUpdates(sdk::Configuration::Config::GetHandle<CoralogixConfig>());
  // Also when the task is destroyed where it waits, the log must not keep a callback into the service.
  const std::unique_ptr<CoralogixService, void (*)(CoralogixService*)> disposal(service.get(),
                                                                                [](CoralogixService* ended) {
                                                                                  // Locals are destroyed in reverse order, so this
                                                                                  // runs while `service` still holds the object.
                                                                                  // Withdrawing it first keeps new callers of Instance
                                                                                  // away from a service that is shutting down.
                                                                                  Publish(nullptr);
                                                                                  ended->Dispose();
                                                                                });
  Publish(service);
  // The callback does not own the service, so it has to be removed before the service is released.
  service->logCallback = Log::AddCallback([self = service.get()](engine::LogLevel level, const std::string& message) {
    self->OnLogMessageReceivedThreaded(message, TypeOfLevel(level));
  });
  const engine::Task<> dispatcher = service->PersistentLogsDispatcher();
  co_await dispatcher;
}

void CoralogixService::Dispose() {
  // Dispose can run twice, by a caller and again when the task of Initialize ends; the exchange
  // lets just one of them remove the callback. The cancellation then ends the dispatcher's loop.
  const Log::CallbackId callback = logCallback.exchange(Log::CallbackId::kNone);
  if (callback != Log::CallbackId::kNone) Log::RemoveCallback(callback);
  _disposeCts.Cancel();
}

void CoralogixService::Metric(const std::string& name, double value) {
  try {
    const auto service = Instance();
    if (!service) return;
    CoralogixLogEntry entry = CoralogixHelper::CreateLogEntry("@" + name, std::nullopt, LogType::Log);
    entry.Text.Value = value;
    for (auto* personal : {&entry.Text.CultureName, &entry.Text.DeviceModel, &entry.Text.OsVersion, &entry.Text.UserId})
      personal->reset();
    const std::lock_guard lock(service->mutex);
    // No wake-up follows, so the entry waits until the poll interval ends or a log line triggers a
    // send.
    service->_logEntriesQueue.push_back(std::move(entry));
  } catch (const std::exception& failure) {
    // The prefix keeps the line itself from being shipped.
    Log::Error("{}There was an error while ceating metric. Reason: {}", kLogPrefix, failure.what());
  }
}

bool CoralogixService::CanDispatchIncomingLog(const CoralogixConfig& config, const std::string& message, LogType type) {
  // With a LogLevel of 4, warnings (4) and errors (5) pass, and plain lines (1) do not.
  if (message.starts_with(kLogPrefix) || CoralogixHelper::ToSeverityLevel(type) < config.LogLevel) return false;
  const std::lock_guard lock(mutex);
  // New lines are dropped once either list holds 10, which bounds the backlog while offline. With
  // a MaxLogs of 100, 95 sent and 5 queued entries also refuse the next line.
  return _logEntriesQueue.size() < kMaxWaiting && _entriesInSink.size() < kMaxWaiting &&
         _totalDispatchedAmount + std::ssize(_logEntriesQueue) < config.MaxLogs;
}

void CoralogixService::OnLogMessageReceivedThreaded(const std::string& message, LogType type) {
  const auto config = _configHandle->Config();
  if (!CanDispatchIncomingLog(*config, message, type)) return;
  const std::string stackTrace = sdk::StackTrace::Capture(false).ToText();
  CoralogixLogEntry entry = CoralogixHelper::CreateLogEntry(Cut(message, config->MaxMessageSize),
                                                            Cut(stackTrace, config->MaxStackTraceSize), type);
  const bool isStartingUp =
      TimeProvider::SafeRealtimeSinceStartup() < static_cast<float>(config->StartupSinkingGracePeriod);

  std::unique_lock lock(mutex);
  _logEntriesQueue.push_back(std::move(entry));
  // While shipping is disabled, lines still queue up to the limit but wake nobody. With a
  // ForceSendAmount of 5 the fifth waiting line wakes the dispatcher; during the grace period the
  // first one does.
  if (!config->Enabled || (std::ssize(_logEntriesQueue) < config->ForceSendAmount && !isStartingUp)) return;
  // Copied under the lock because WaitForWork replaces forceSend under it, and cancelled after
  // unlocking because the woken dispatcher takes the same mutex.
  const engine::CancellationSource wake = forceSend;
  lock.unlock();
  wake.Cancel();
}

engine::Task<> CoralogixService::PersistentLogsDispatcher() {
  co_await engine::ToPool();
  bool succeeded = true;
  while (!_disposeCts.IsCancelled()) {
    // After a failure the whole interval passes, so that a full queue cannot make it spin while offline.
    const engine::Task<> wait = WaitForWork(succeeded);
    co_await wait;
    if (_disposeCts.IsCancelled() || !_configHandle->Config()->Enabled) continue;
    const engine::Task<bool> send = SinkLogs();
    succeeded = co_await send;
  }
}

engine::Task<> CoralogixService::WaitForWork(bool mayWakeEarly) {
  const auto config = _configHandle->Config();
  engine::CancellationToken wake;
  if (mayWakeEarly) {
    const std::lock_guard lock(mutex);
    // The count and the token are read under one lock: an entry queued earlier is counted here,
    // and a line queued later cancels the token in hand. The minimum of 1 keeps a ForceSendAmount
    // of 0 from returning at once on an empty queue, which would make the loop spin.
    if (config->Enabled && std::ssize(_logEntriesQueue) >= std::max(config->ForceSendAmount, 1)) co_return;
    wake = forceSend.Token();
  }
  const auto interruption = engine::CancellationSource::Linked(_disposeCts.Token(), wake);
  try {
    const engine::Task<> poll =
        engine::Delay(TimeSpan::FromSeconds(std::max(config->PollInterval, 1)), interruption.Token());
    co_await poll;
  } catch (const engine::OperationCancelled&) {
    const std::lock_guard lock(mutex);
    // A cancelled source stays cancelled, so without a fresh one every later wait that may wake
    // early would end at once.
    forceSend = engine::CancellationSource();
  }
}

std::vector<CoralogixLogEntry> CoralogixService::TakeWaitingEntries() {
  const std::lock_guard lock(mutex);
  if (_logEntriesQueue.empty()) return {};
  // Entries held from a failed batch come first: 3 held and 2 new ones make a batch of 5. The
  // caller gets a copy, and the originals stay in the sink until the upload has succeeded.
  std::ranges::move(std::exchange(_logEntriesQueue, {}), std::back_inserter(_entriesInSink));
  return _entriesInSink;
}

void CoralogixService::RequeueEntries() {
  const std::lock_guard lock(mutex);
  // They land behind newer entries, but each keeps its own Timestamp. As the queue is then filled,
  // the next pass sends them even if nothing new has arrived.
  std::ranges::move(std::exchange(_entriesInSink, {}), std::back_inserter(_logEntriesQueue));
}

engine::Task<bool> CoralogixService::SinkLogs() {
  const std::vector<CoralogixLogEntry> batch = TakeWaitingEntries();
  if (batch.empty()) co_return true;
  try {
    const auto upload = BuildUpload(batch).ExecuteAsync(_disposeCts.Token());
    co_await upload;
    const std::lock_guard lock(mutex);
    _totalDispatchedAmount += std::ssize(batch);
    // Lines that arrived during the upload are in the queue, so clearing the sink does not lose
    // them.
    _entriesInSink.clear();
    co_return true;
  } catch (const sdk::HttpRequestExecutionException& failure) {
    using Cause = sdk::HttpRequestFailureCause;
    if (failure.Cause() == Cause::Timeout || failure.Cause() == Cause::ConnectionError) RequeueEntries();
  } catch (const std::exception& failure) {
    if (!_disposeCts.IsCancelled())
      Log::Info("{0}There was an unknown error dispatching logs. Exception: {1}", kLogPrefix, failure.what());
  }
  co_return false;
}

}  // namespace game
