/*
 * Stands in for the metrics back end and keeps recorded values in memory for tests to read.
 * `Install` makes the factory the default, the recorders it creates append samples to its one
 * list, and `Samples` copies out those of one name. The mutex of the factory guards that list for
 * all of its recorders.
 */
#include "tests/support/sdk/recorded_metrics.h"

namespace tests {

class RecordedMetrics::Recorder final : public sdk::IMetricRecorder {
 public:
  Recorder(std::shared_ptr<RecordedMetrics> owner, Sample pattern)
      : owner(std::move(owner)), pattern(std::move(pattern)) {}

  void Record(double value, const sdk::MetricLabels& labels) override {
    std::lock_guard lock(owner->mutex);
    Sample& sample = owner->samples.emplace_back(pattern);
    sample.labels.insert(sample.labels.end(), labels.begin(), labels.end());
    sample.value = value;
  }

 private:
  // Keeps the factory alive as long as the recorder is in use. The factory holds no recorders, so
  // there is no cycle.
  std::shared_ptr<RecordedMetrics> owner;
  Sample pattern;
};

std::shared_ptr<RecordedMetrics> RecordedMetrics::Install() {
  const auto metrics = std::make_shared<RecordedMetrics>();
  SetDefault(metrics);
  return metrics;
}

std::vector<RecordedMetrics::Sample> RecordedMetrics::Samples(std::string_view metricName) const {
  std::lock_guard lock(mutex);
  std::vector<Sample> matching = samples;
  std::erase_if(matching, [&](const Sample& sample) { return sample.name != metricName; });
  return matching;
}

std::shared_ptr<sdk::IMetricRecorder> RecordedMetrics::CreateCounter(std::string metricName,
                                                                     std::optional<std::string> unit,
                                                                     sdk::MetricLabels labels) {
  // Counters are not summed: each `Record` call leaves its own sample, just as for a gauge.
  return CreateGauge(std::move(metricName), std::move(unit), std::move(labels));
}

std::shared_ptr<sdk::IMetricRecorder> RecordedMetrics::CreateGauge(std::string metricName,
                                                                   std::optional<std::string> unit,
                                                                   sdk::MetricLabels labels) {
  // `shared_from_this` needs a factory that is owned by a `shared_ptr`, as `Install` makes it.
  return std::make_shared<Recorder>(shared_from_this(),
                                    Sample{std::move(metricName), std::move(unit), std::move(labels)});
}

}  // namespace tests
