#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "sdk/configuration/config_handle.h"
#include "sdk/telemetry/otlp/documents.h"
#include "sdk/telemetry/otlp/relay.h"

namespace sdk {

struct OpenTelemetryTracesConfig : RelayConfig {
  static constexpr std::string_view kConfigId = "opentelemetry-traces-config";
  static void Describe(engine::Type<OpenTelemetryTracesConfig>& type);

  /// These three are for whoever produces spans; the dispatcher does not read them.
  bool Enabled = false;
  double SampleRate = 1;
  bool RecordExceptionStackTrace = false;

  int DispatchIntervalSeconds = 5;
  int MaxBackoffSeconds = 60;
  /// Limits only the spans that are put back after a failure.
  int MaxSpanQueueSize = 2048;
};

/// Posts queued spans every few seconds. After a time-out or a connection error it keeps them and waits longer each
/// time; any other failure drops them. The SDK itself makes none. Make it with `std::make_shared`.
class OpenTelemetryTracesOutput : public std::enable_shared_from_this<OpenTelemetryTracesOutput> {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.OpenTelemetry.OpenTelemetryTracesOutput";

  OpenTelemetryTracesOutput(std::shared_ptr<IConfigHandle<OpenTelemetryTracesConfig>> configHandle,
                            MetricLabels resourceAttributes);

  /// Any thread.
  void Enqueue(otlp::SpanData span);
  /// Dispatches on the pool, and keeps this object alive, until the token is cancelled. Call it once.
  engine::Task<> RunDispatcherThread(engine::CancellationToken cancellationToken);

 private:
  engine::Task<> PersistentDispatcher(engine::CancellationToken token);
  double NextDelaySeconds() const;
  engine::Task<> SinkSpans(engine::CancellationToken token);
  std::vector<otlp::SpanData> TakeSpans();
  void RequeueWithCap(const std::vector<otlp::SpanData>& spans);

  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<IConfigHandle<OpenTelemetryTracesConfig>> _configHandle;
  MetricLabels _resourceAttributes;
  /// The dispatcher's own.
  int _consecutiveFailures = 0;

  std::mutex mutex;
  std::vector<otlp::SpanData> _pendingSpans;
};

}  // namespace sdk
