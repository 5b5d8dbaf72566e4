#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/tasks/task.h"
#include "sdk/foundation/metrics/metric_label.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk {

struct FilterRuleset;

struct Metric {
  std::string Name;
  std::optional<std::string> Unit;
};

/// One recorded value. It shares its metric and its labels, which are never null, so a copy is cheap.
struct MetricEvent {
  std::shared_ptr<const sdk::Metric> Metric;
  double Value = 0;
  std::shared_ptr<const MetricLabels> Labels;
  engine::DateTime RecordTimeUtc;
};

/// Where the metrics service delivers. All but `Initialize` may be called on any thread, also at the same time, and
/// before `Initialize`. Throwing `MetricsOutputUnusableException` drops the output; other exceptions are logged.
class IMetricsOutput {
 public:
  virtual ~IMetricsOutput() = default;

  /// Null to receive every event.
  virtual std::shared_ptr<const FilterRuleset> FilteringRuleset() const { return nullptr; }
  /// The labels that describe the app as a whole.
  virtual void SetGlobalLabels(const MetricLabels& labels) = 0;
  /// Any failure drops the output.
  virtual engine::Task<> Initialize() = 0;
  /// Once for each recorder, so a metric may be announced many times.
  virtual void RegisterGaugeMetricCreation(const Metric&) {}
  virtual void RegisterCounterMetricCreation(const Metric&) {}
  virtual void Record(const MetricEvent& metricEvent) = 0;
};

using MetricsOutputs = std::vector<std::shared_ptr<IMetricsOutput>>;

/// The event is ill formed for this output.
class MetricEventProcessingException : public SdkException {
 public:
  explicit MetricEventProcessingException(const std::string& message)
      : SdkException("Pelko.Sdk.Metrics.MetricEventProcessingException", message) {}
};

class MetricsOutputUnusableException : public SdkException {
 public:
  explicit MetricsOutputUnusableException(const std::string& message)
      : SdkException("Pelko.Sdk.Metrics.MetricsOutputUnusableException", message) {}
};

}  // namespace sdk
