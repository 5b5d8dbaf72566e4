#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk::analytics {

/// The two gauges of one outcome: how many events met it, and in how many requests. Any thread.
class RequestGauges {
 public:
  RequestGauges(std::string eventsName, std::string batchesName)
      : events(IMetricRecorderFactory::Default()->CreateGauge(std::move(eventsName))),
        batches(IMetricRecorderFactory::Default()->CreateGauge(std::move(batchesName))) {}

  void Record(std::size_t eventCount, const MetricLabels& labels, std::size_t requestCount = 1) const {
    events->Record(static_cast<double>(eventCount), labels);
    batches->Record(static_cast<double>(requestCount), labels);
  }

 private:
  std::shared_ptr<IMetricRecorder> events;
  std::shared_ptr<IMetricRecorder> batches;
};

}  // namespace sdk::analytics
