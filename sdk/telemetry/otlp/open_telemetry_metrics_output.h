#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "sdk/configuration/config_handle.h"
#include "sdk/telemetry/metrics/filter_ruleset.h"
#include "sdk/telemetry/metrics/metrics_output.h"
#include "sdk/telemetry/otlp/documents.h"
#include "sdk/telemetry/otlp/relay.h"

namespace sdk {

class INetworkInformation;

struct OpenTelemetryMetricsConfig : RelayConfig {
  static constexpr std::string_view kConfigId = "opentelemetry-metrics-config";
  static constexpr float kDefaultDispatchInterval = 2;
  static void Describe(engine::Type<OpenTelemetryMetricsConfig>& type);

  bool RecordMetrics = false;
  sdk::FilterRuleset FilterRuleset{.DefaultRule = {.Allowed = true}};
  /// Seconds between two sending passes. The default stands in for anything but a positive number.
  float DispatchInterval = kDefaultDispatchInterval;
};

/// Collects metric events and posts them as one document every few seconds, until it is destroyed or the app quits.
/// While the network is out of reach they wait; a failed request loses them. Make it with `std::make_shared`.
class OpenTelemetryMetricsOutput final : public IMetricsOutput,
                                         public std::enable_shared_from_this<OpenTelemetryMetricsOutput> {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.OpenTelemetry.OpenTelemetryMetricsOutput";

  /// The logger is passed in because the boot makes this output before it installs the logging pipeline, and the
  /// fallback logger would print the trace message of every pass.
  OpenTelemetryMetricsOutput(std::shared_ptr<IConfigHandle<OpenTelemetryMetricsConfig>> configHandle,
                             std::shared_ptr<ILogger> logger);
  ~OpenTelemetryMetricsOutput() override;

  std::shared_ptr<const FilterRuleset> FilteringRuleset() const override;
  /// What was recorded so far goes out in a document of its own, with the former labels.
  void SetGlobalLabels(const MetricLabels& labels) override;
  engine::Task<> Initialize() override;
  void RegisterGaugeMetricCreation(const Metric& metric) override;
  void RegisterCounterMetricCreation(const Metric& metric) override;
  void Record(const MetricEvent& metricEvent) override;

 private:
  static engine::Task<> RunSink(std::weak_ptr<OpenTelemetryMetricsOutput> owner, std::shared_ptr<ILogger> logger,
                                engine::CancellationToken token);
  /// One pass; the result is the pause before the next.
  engine::Task<engine::TimeSpan> SinkMetrics(engine::CancellationToken token);
  std::vector<otlp::MetricsData> TakeDocuments();
  void AddNewMetric(otlp::Metric metric);
  // These two need the lock.
  void BatchMetrics();
  void FinishDocument();

  std::shared_ptr<IConfigHandle<OpenTelemetryMetricsConfig>> configHandle;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<INetworkInformation> networkInfo;
  engine::CancellationSource sinkCts = engine::CancellationSource::Linked(engine::ExitToken());

  /// Guards all below. It is never held while a request is made.
  std::mutex mutex;
  bool initialized = false;
  MetricLabels globalLabels;
  std::vector<MetricEvent> collectedEvents;
  std::vector<otlp::Metric> metrics;
  std::vector<otlp::MetricsData> pendingMetricsData;
};

}  // namespace sdk
