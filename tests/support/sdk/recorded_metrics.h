#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/metrics/metric_recorder.h"

namespace tests {

/// A recorder factory that keeps every value. Any thread.
class RecordedMetrics final : public sdk::IMetricRecorderFactory, public std::enable_shared_from_this<RecordedMetrics> {
 public:
  struct Sample {
    std::string name;
    std::optional<std::string> unit;
    /// Those of the recorder, then those of the call.
    sdk::MetricLabels labels;
    double value = 0;
  };

  /// Makes one and installs it as the default factory.
  static std::shared_ptr<RecordedMetrics> Install();

  std::vector<Sample> Samples(std::string_view metricName) const;

  std::shared_ptr<sdk::IMetricRecorder> CreateCounter(std::string metricName, std::optional<std::string> unit,
                                                      sdk::MetricLabels labels) override;
  std::shared_ptr<sdk::IMetricRecorder> CreateGauge(std::string metricName, std::optional<std::string> unit,
                                                    sdk::MetricLabels labels) override;

 private:
  class Recorder;

  mutable std::mutex mutex;
  std::vector<Sample> samples;
};

}  // namespace tests
