#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/tasks/task.h"
#include "sdk/foundation/metrics/metric_recorder.h"
#include "sdk/foundation/shared_slot.h"
#include "sdk/telemetry/metrics/metrics_output.h"

namespace sdk {

class ILogger;

/// Offers every recorded value to its outputs, on the thread that records. An output's failure is logged and never
/// reaches that code. Any thread may use it; make it with `std::make_shared`.
class MetricsService final : public IMetricRecorderFactory, public std::enable_shared_from_this<MetricsService> {
 public:
  MetricsService(MetricsOutputs outputs, std::shared_ptr<ILogger> logger);

  /// Null until the boot has initialized the service.
  static std::shared_ptr<MetricsService> Instance();
  static void SetInstance(std::shared_ptr<MetricsService> service);

  /// Initializes the outputs one after the other, and drops those that fail.
  engine::Task<> Initialize();
  /// A label replaces the one of the same name and goes last. An output's exception reaches the caller.
  void AddOrUpdateGlobalLabels(const MetricLabels& labels);

  std::shared_ptr<IMetricRecorder> CreateCounter(std::string metricName, std::optional<std::string> unit = {},
                                                 MetricLabels labels = {}) override;
  std::shared_ptr<IMetricRecorder> CreateGauge(std::string metricName, std::optional<std::string> unit = {},
                                               MetricLabels labels = {}) override;

 private:
  class MetricServiceRecorder;
  using Announcement = void (IMetricsOutput::*)(const Metric&);

  std::shared_ptr<IMetricRecorder> CreateRecorder(Metric metric, MetricLabels labels, Announcement announce);
  void RecordRecorderCreation(const Metric& metric, Announcement announce);
  void RecordMetricEvent(std::shared_ptr<const Metric> metric, double value,
                         std::shared_ptr<const MetricLabels> labels);
  void RemoveUnusable(const IMetricsOutput& output, const MetricsOutputUnusableException& reason);
  void Remove(const IMetricsOutput& output);

  SharedSlot<const MetricsOutputs> _outputs;
  std::mutex removalMutex;
  std::shared_ptr<ILogger> _logger;
  MetricLabels _globalLabels;
  std::mutex labelsMutex;
};

}  // namespace sdk
