#include "sdk/foundation/metrics/metric_recorder.h"

#include "engine/core/global.h"

#include "sdk/foundation/shared_slot.h"

namespace sdk {
namespace {

class NoMetricsRecorder final : public IMetricRecorder {
 public:
  void Record(double, const MetricLabels&) override {}
};

SharedSlot<IMetricRecorderFactory>& FactorySlot() {
  struct KeptSlot {
    SharedSlot<IMetricRecorderFactory> slot{std::make_shared<NoMetricsRecorderFactory>()};
  };
  auto* const slot = &engine::Global<KeptSlot>().slot;
  return *slot;
}

}  // namespace

std::shared_ptr<IMetricRecorderFactory> IMetricRecorderFactory::Default() { return FactorySlot().Get(); }

void IMetricRecorderFactory::SetDefault(std::shared_ptr<IMetricRecorderFactory> factory) {
  FactorySlot().Set(factory ? std::move(factory) : std::make_shared<NoMetricsRecorderFactory>());
}

NoMetricsRecorderFactory::NoMetricsRecorderFactory() : recorder(std::make_shared<NoMetricsRecorder>()) {}

}  // namespace sdk
