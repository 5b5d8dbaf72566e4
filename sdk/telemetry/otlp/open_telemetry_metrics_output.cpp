/*
 * Gathers metric events under a lock and posts them in periodic passes on the pool. Recording just
 * appends an event; a pass turns the events into data points of the registered metrics, wraps
 * these with the current labels into a document and sends what has piled up. A metric therefore
 * has to be registered before the pass that meets its events. The loop starts on initialization
 * and holds the output weakly between passes, so destroying the output ends it.
 */
#include "sdk/telemetry/otlp/open_telemetry_metrics_output.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/app/network_information.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/telemetry/otlp/document_json.h"

namespace sdk {
namespace {

// Zero, negative numbers and NaN fail the first comparison: -1 gives the default 2 seconds, while
// 0.5 stays half a second.
engine::TimeSpan PauseOf(const OpenTelemetryMetricsConfig& config) {
  // Reading JSON clamps a number that overflows to the largest float.
  const bool isUsable = config.DispatchInterval > 0 && config.DispatchInterval < std::numeric_limits<float>::max();
  return engine::TimeSpan::FromSeconds(isUsable ? config.DispatchInterval : config.kDefaultDispatchInterval);
}

}  // namespace

void OpenTelemetryMetricsConfig::Describe(engine::Type<OpenTelemetryMetricsConfig>& type) {
  type.Field("RecordMetrics", &OpenTelemetryMetricsConfig::RecordMetrics);
  type.Base<RelayConfig>();
  type.Field("FilterRuleset", &OpenTelemetryMetricsConfig::FilterRuleset);
  type.Field("DispatchInterval", &OpenTelemetryMetricsConfig::DispatchInterval).Mark(ConfigRange{0.1, 60 * 60});
}

OpenTelemetryMetricsOutput::OpenTelemetryMetricsOutput(
    std::shared_ptr<IConfigHandle<OpenTelemetryMetricsConfig>> configHandle, std::shared_ptr<ILogger> logger)
    : configHandle(FollowUpdates(std::move(configHandle))),
      logger(std::move(logger)),
      networkInfo(INetworkInformation::Default()) {}

OpenTelemetryMetricsOutput::~OpenTelemetryMetricsOutput() { sinkCts.Cancel(); }

std::shared_ptr<const FilterRuleset> OpenTelemetryMetricsOutput::FilteringRuleset() const {
  const auto config = configHandle->Config();
  // The pointer shares ownership of the whole config but points at its member, so the rules stay
  // valid for a caller that holds them across a config update.
  return {config, &config->FilterRuleset};
}

void OpenTelemetryMetricsOutput::SetGlobalLabels(const MetricLabels& labels) {
  const std::lock_guard lock(mutex);
  // Before initialization no document is closed off, so events recorded by then take the labels in
  // force when one is finished.
  if (initialized) FinishDocument();
  globalLabels = labels;
}

engine::Task<> OpenTelemetryMetricsOutput::Initialize() {
  std::unique_lock lock(mutex);
  // Swapping the flag under the lock lets one call start the loop; a later call finds it set and
  // starts no second one.
  const bool wasInitialized = std::exchange(initialized, true);
  lock.unlock();
  if (!wasInitialized) RunSink(weak_from_this(), logger, sinkCts.Token());
  return engine::CompletedTask();
}

void OpenTelemetryMetricsOutput::RegisterGaugeMetricCreation(const Metric& metric) {
  AddNewMetric({.Name = metric.Name, .Unit = metric.Unit, .Kind = otlp::Gauge()});
}

void OpenTelemetryMetricsOutput::RegisterCounterMetricCreation(const Metric& metric) {
  AddNewMetric({.Name = metric.Name, .Unit = metric.Unit, .Kind = otlp::Sum()});
}

// Registering the same name, unit and kind again changes nothing. A gauge registered again as a
// counter with the same unit throws.
void OpenTelemetryMetricsOutput::AddNewMetric(otlp::Metric metric) {
  const std::lock_guard lock(mutex);
  const auto known = std::ranges::find_if(
      metrics, [&](const otlp::Metric& other) { return other.Name == metric.Name && other.Unit == metric.Unit; });
  if (known == metrics.end()) {
    metrics.push_back(std::move(metric));
  } else if (known->Kind.index() != metric.Kind.index()) {
    throw std::logic_error("Metric already exists with different type.");
  }
}

void OpenTelemetryMetricsOutput::Record(const MetricEvent& metricEvent) {
  if (!configHandle->Config()->RecordMetrics) return;
  const std::lock_guard lock(mutex);
  collectedEvents.push_back(metricEvent);
}

// Names are looked up here, not on recording, so an event may come before its metric's
// registration. If the name is still unknown now, the event is dropped with the clearing of the
// list.
void OpenTelemetryMetricsOutput::BatchMetrics() {
  for (const MetricEvent& event : collectedEvents) {
    const auto metric = std::ranges::find(metrics, event.Metric->Name, &otlp::Metric::Name);
    if (metric == metrics.end()) continue;
    metric->DataPoints.push_back(
        {.Attributes = *event.Labels, .AsDouble = event.Value, .TimeUnixNano = otlp::ToUnixNano(event.RecordTimeUtc)});
  }
  collectedEvents.clear();
}

void OpenTelemetryMetricsOutput::FinishDocument() {
  BatchMetrics();
  otlp::ScopeMetrics scope;
  for (otlp::Metric& metric : metrics) {
    // The empty clone takes the metric's place in the list, so the registration outlives the
    // document and the next one starts without old points.
    if (!metric.DataPoints.empty()) scope.Metrics.push_back(std::exchange(metric, metric.CloneWithoutDataPoints()));
  }
  if (scope.Metrics.empty()) return;
  otlp::ResourceMetrics& entry = pendingMetricsData.emplace_back().ResourceMetrics.emplace_back();
  entry.Resources.Attributes = globalLabels;
  entry.ScopeMetrics.push_back(std::move(scope));
}

// Gives several documents if the labels changed since the last pass: one for each closed set, then
// one for the rest.
std::vector<otlp::MetricsData> OpenTelemetryMetricsOutput::TakeDocuments() {
  const std::lock_guard lock(mutex);
  FinishDocument();
  return std::exchange(pendingMetricsData, {});
}

// Takes its own logger and token because it gives up `self` before the pause. The destructor can
// then run, and its cancellation cuts the delay short. During a pass the strong reference keeps
// the members alive.
engine::Task<> OpenTelemetryMetricsOutput::RunSink(std::weak_ptr<OpenTelemetryMetricsOutput> owner,
                                                   std::shared_ptr<ILogger> logger, engine::CancellationToken token) {
  co_await engine::ToPool();
  try {
    while (auto self = owner.lock()) {
      const engine::TimeSpan pause = co_await self->SinkMetrics(token);
      self.reset();
      co_await engine::Delay(pause, token);
    }
  } catch (const engine::OperationCancelled&) {
    // Passed on ahead of the general handler, so that a shutdown is not logged as an error.
    throw;
  } catch (const std::exception&) {
    logger->LogError("Error sinking metrics", std::current_exception());
  }
}

// Without a network nothing is taken, so the events stay for a later pass. The config is read anew
// for each document and for the pause, so an update counts from the next read.
engine::Task<engine::TimeSpan> OpenTelemetryMetricsOutput::SinkMetrics(engine::CancellationToken token) {
  if (networkInfo->IsNetworkReachable()) {
    const std::vector<otlp::MetricsData> documents = TakeDocuments();
    if (documents.empty()) logger->LogTrace("No metrics to sink");
    for (const otlp::MetricsData& document : documents) {
      logger->LogTrace("Sinking {0} metric(s)", document.GetMetricsCount());
      const engine::Task<> sending =
          otlp::SinkOrDrop(*configHandle->Config(), otlp::ToJsonText(document), token, logger, "metrics");
      co_await sending;
    }
  }
  co_return PauseOf(*configHandle->Config());
}

}  // namespace sdk
