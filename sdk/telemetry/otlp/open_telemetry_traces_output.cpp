/*
 * Queues spans from producers and posts them in batches from one long-running coroutine. Each
 * round waits, takes the whole queue under the lock and sends it as one document. The outcome sets
 * the failure count, from which the next wait is computed, and a retryable failure puts spans back
 * into the queue. The count has no lock, since just the dispatcher touches it.
 */
#include "sdk/telemetry/otlp/open_telemetry_traces_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/telemetry/otlp/document_json.h"

namespace sdk {
namespace {

constexpr double kMinJitter = 0.8;
constexpr double kMaxJitter = 1.2;

}  // namespace

void OpenTelemetryTracesConfig::Describe(engine::Type<OpenTelemetryTracesConfig>& type) {
  type.Field("Enabled", &OpenTelemetryTracesConfig::Enabled);
  type.Base<RelayConfig>();
  type.Field("SampleRate", &OpenTelemetryTracesConfig::SampleRate).Mark(kConfigRatio);
  type.Field("DispatchIntervalSeconds", &OpenTelemetryTracesConfig::DispatchIntervalSeconds)
      .Mark(ConfigRange{0, 60 * 60});
  type.Field("RecordExceptionStackTrace", &OpenTelemetryTracesConfig::RecordExceptionStackTrace);
  type.Field("MaxBackoffSeconds", &OpenTelemetryTracesConfig::MaxBackoffSeconds).Mark(ConfigRange{1, 60 * 60});
  type.Field("MaxSpanQueueSize", &OpenTelemetryTracesConfig::MaxSpanQueueSize).Mark(ConfigRange{0, 100'000});
}

OpenTelemetryTracesOutput::OpenTelemetryTracesOutput(
    std::shared_ptr<IConfigHandle<OpenTelemetryTracesConfig>> configHandle, MetricLabels resourceAttributes)
    : _logger(LoggerFactory::Create(kTypeName)),
      _configHandle(FollowUpdates(std::move(configHandle))),
      _resourceAttributes(std::move(resourceAttributes)) {}

void OpenTelemetryTracesOutput::Enqueue(otlp::SpanData span) {
  const std::lock_guard lock(mutex);
  _pendingSpans.push_back(span);
}

engine::Task<> OpenTelemetryTracesOutput::RunDispatcherThread(engine::CancellationToken cancellationToken) {
  // Taken before the first suspension and kept in the coroutine's frame, so the caller may let go
  // of its own pointer while the dispatcher runs.
  const auto self = shared_from_this();
  co_await engine::ToPool();
  try {
    co_await PersistentDispatcher(cancellationToken);
  } catch (const engine::OperationCancelled&) {
    // Its ordinary end.
  } catch (const std::exception&) {
    _logger->LogError(std::current_exception());
  }
}

engine::Task<> OpenTelemetryTracesOutput::PersistentDispatcher(engine::CancellationToken token) {
  while (true) {
    // The wait comes first, so spans queued at the start go out after one interval. The check
    // below keeps a cancelled dispatcher from emptying the queue.
    co_await engine::DelaySeconds(NextDelaySeconds(), token);
    token.ThrowIfCancelled();
    co_await SinkSpans(token);
  }
}

// Doubles the interval for each failure in a row up to the ceiling, then spreads it by the jitter.
// With 5 and 60 seconds, one failure gives 10, so 8 to 12; four give 80, cut to 60, so 48 to 72. A
// ceiling below the interval is raised to it.
double OpenTelemetryTracesOutput::NextDelaySeconds() const {
  const auto config = _configHandle->Config();
  const double base = std::max(1, config->DispatchIntervalSeconds);
  if (_consecutiveFailures == 0) return base;

  const double ceiling = std::max<double>(base, config->MaxBackoffSeconds);
  const double jitter = kMinJitter + engine::Entropy::NextDouble() * (kMaxJitter - kMinJitter);
  return std::min(ceiling, std::ldexp(base, _consecutiveFailures)) * jitter;
}

engine::Task<> OpenTelemetryTracesOutput::SinkSpans(engine::CancellationToken token) {
  const std::vector<otlp::SpanData> spans = TakeSpans();
  if (spans.empty()) co_return;

  otlp::TracesData traces;
  // The spans are copied, not moved, because a retryable failure below still needs them for the
  // queue.
  traces.InitResourceSpans(_resourceAttributes).ScopeSpans.emplace_back().Spans = spans;
  _logger->LogTrace("Sinking {0} spans", traces.GetSpanCount());
  try {
    const engine::Task<> sending = otlp::SinkToRelay(*_configHandle->Config(), otlp::ToJsonText(traces), token);
    co_await sending;
    _consecutiveFailures = 0;
  } catch (const engine::OperationCancelled&) {
    throw;
  } catch (const std::exception&) {
    if (otlp::IsRetryable(std::current_exception())) {
      ++_consecutiveFailures;
      RequeueWithCap(spans);
    } else {
      // This batch is given up, so the next one has nothing to back off for and goes out after the
      // plain interval.
      _consecutiveFailures = 0;
      _logger->LogError(std::current_exception());
    }
  }
}

std::vector<otlp::SpanData> OpenTelemetryTracesOutput::TakeSpans() {
  const std::lock_guard lock(mutex);
  return std::exchange(_pendingSpans, {});
}

// Fills the room left by spans that arrived during the request. With a cap of 2048, 2000 pending
// and 100 returned, the first 48 go back and 52 are dropped. The inner `min` keeps the unsigned
// subtraction from wrapping when the queue is already past the cap.
void OpenTelemetryTracesOutput::RequeueWithCap(const std::vector<otlp::SpanData>& spans) {
  const std::size_t cap = std::max(1, _configHandle->Config()->MaxSpanQueueSize);
  std::unique_lock lock(mutex);
  const std::size_t kept = std::min(spans.size(), cap - std::min(cap, _pendingSpans.size()));
  _pendingSpans.insert(_pendingSpans.end(), spans.begin(), spans.begin() + kept);
  lock.unlock();
  if (kept < spans.size()) _logger->LogTrace("Trace queue at cap ({0}); dropped {1} spans", cap, spans.size() - kept);
}

}  // namespace sdk
