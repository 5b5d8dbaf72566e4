#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/metrics/metric_label.h"

namespace sdk {

/// Takes the values of one metric. Any thread; it never throws and never waits for the main thread.
class IMetricRecorder {
 public:
  virtual ~IMetricRecorder() = default;

  /// `labels` add to those that the recorder was made with, and override those of the same name.
  virtual void Record(double value, const MetricLabels& labels = {}) = 0;
};

/// Makes recorders for dotted metric names, such as "sdk.http.response_time". Any thread.
class IMetricRecorderFactory {
 public:
  virtual ~IMetricRecorderFactory() = default;

  /// A `NoMetricsRecorderFactory` until the boot installs the metrics service. A recorder stays with its factory.
  static std::shared_ptr<IMetricRecorderFactory> Default();
  /// Null brings back the no-op factory.
  static void SetDefault(std::shared_ptr<IMetricRecorderFactory> factory);

  virtual std::shared_ptr<IMetricRecorder> CreateCounter(std::string metricName, std::optional<std::string> unit = {},
                                                         MetricLabels labels = {}) = 0;
  virtual std::shared_ptr<IMetricRecorder> CreateGauge(std::string metricName, std::optional<std::string> unit = {},
                                                       MetricLabels labels = {}) = 0;
};

/// Its recorders drop every value.
class NoMetricsRecorderFactory final : public IMetricRecorderFactory {
 public:
  NoMetricsRecorderFactory();

  std::shared_ptr<IMetricRecorder> CreateCounter(std::string, std::optional<std::string>, MetricLabels) override {
    return recorder;
  }
  std::shared_ptr<IMetricRecorder> CreateGauge(std::string, std::optional<std::string>, MetricLabels) override {
    return recorder;
  }

 private:
  std::shared_ptr<IMetricRecorder> recorder;
};

}  // namespace sdk
