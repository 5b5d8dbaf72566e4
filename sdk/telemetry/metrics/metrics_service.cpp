/*
 * Creates recorders for counters and gauges and passes each recorded value to the outputs whose
 * rulesets let it through. A recorder holds its metric, its labels and the service, and calls back
 * into the service on the recording thread. The output list is never changed in place: loops work
 * on a snapshot, while a removal publishes a shortened copy. Global labels have a mutex of their
 * own and go to the outputs separately from the events.
 */
#include "sdk/telemetry/metrics/metrics_service.h"

#include "engine/core/global.h"

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/telemetry/metrics/filter_ruleset.h"

namespace sdk {
namespace {

struct MetricsState {
  SharedSlot<MetricsService> instance;
};

MetricsState& Metrics() { return engine::Global<MetricsState>(); }

std::string NameOf(const IMetricsOutput& output) { return ReflectionUtility::FullNameOf(output); }

/// Of labels with the same name, the first wins.
MetricLabels Merge(const MetricLabels& first, const MetricLabels& second) {
  MetricLabels merged;
  for (const MetricLabels* labels : {&first, &second}) {
    for (const MetricLabel& label : *labels) {
      // Searching the merged list also drops repeats within one input. Merging a=1 with a=2, b=3
      // gives a=1, b=3.
      if (std::ranges::find(merged, label.Name(), &MetricLabel::Name) == merged.end()) merged.push_back(label);
    }
  }
  return merged;
}

}  // namespace

class MetricsService::MetricServiceRecorder final : public IMetricRecorder {
 public:
  MetricServiceRecorder(std::shared_ptr<MetricsService> service, Metric metric, MetricLabels labels)
      : service(std::move(service)),
        metric(std::make_shared<Metric>(std::move(metric))),
        ownLabels(std::make_shared<MetricLabels>(std::move(labels))) {}

  void Record(double value, const MetricLabels& labels) override {
    // Labels passed with the value take precedence over the recorder's own. Without any, the
    // recorder's list is shared instead of copied.
    service->RecordMetricEvent(metric, value,
                               labels.empty() ? ownLabels : std::make_shared<MetricLabels>(Merge(labels, *ownLabels)));
  }

 private:
  // Keeps the service alive for as long as any recorder exists.
  std::shared_ptr<MetricsService> service;
  std::shared_ptr<const Metric> metric;
  std::shared_ptr<const MetricLabels> ownLabels;
};

MetricsService::MetricsService(MetricsOutputs outputs, std::shared_ptr<ILogger> logger)
    : _outputs(std::make_shared<MetricsOutputs>(std::move(outputs))), _logger(std::move(logger)) {}

std::shared_ptr<MetricsService> MetricsService::Instance() { return Metrics().instance.Get(); }

void MetricsService::SetInstance(std::shared_ptr<MetricsService> service) {
  Metrics().instance.Set(std::move(service));
}

engine::Task<> MetricsService::Initialize() {
  // Keeps the service alive while the coroutine is suspended in an output's initialization, even
  // if all other owners let go of it.
  const auto self = shared_from_this();
  // The snapshot keeps each output alive and the iteration valid although failing outputs are
  // removed from the current list inside the loop.
  const auto outputs = _outputs.Get();
  for (const auto& output : *outputs) {
    try {
      co_await output->Initialize();
    } catch (const MetricsOutputUnusableException& reason) {
      RemoveUnusable(*output, reason);
    } catch (const std::exception&) {
      _logger->LogError(
          "Unexpected error while initializing " + NameOf(*output) + " metric output, removing it from the list.",
          std::current_exception());
      Remove(*output);
    }
  }
}

void MetricsService::AddOrUpdateGlobalLabels(const MetricLabels& labels) {
  // Held while the outputs are told, so that they hear of changes in order.
  const std::lock_guard lock(labelsMutex);
  for (const MetricLabel& label : labels) {
    // Labels are applied one by one, so if a name occurs twice in the argument, the later value
    // stays.
    std::erase_if(_globalLabels, [&](const MetricLabel& old) { return old.Name() == label.Name(); });
    _globalLabels.push_back(label);
  }
  const auto outputs = _outputs.Get();
  // Each output receives the complete set, not just the changes. The mutex is still held and is
  // not recursive, so an output must not call this method from SetGlobalLabels.
  for (const auto& output : *outputs) output->SetGlobalLabels(_globalLabels);
}

std::shared_ptr<IMetricRecorder> MetricsService::CreateCounter(std::string metricName, std::optional<std::string> unit,
                                                               MetricLabels labels) {
  return CreateRecorder({std::move(metricName), std::move(unit)}, std::move(labels),
                        &IMetricsOutput::RegisterCounterMetricCreation);
}

std::shared_ptr<IMetricRecorder> MetricsService::CreateGauge(std::string metricName, std::optional<std::string> unit,
                                                             MetricLabels labels) {
  return CreateRecorder({std::move(metricName), std::move(unit)}, std::move(labels),
                        &IMetricsOutput::RegisterGaugeMetricCreation);
}

std::shared_ptr<IMetricRecorder> MetricsService::CreateRecorder(Metric metric, MetricLabels labels,
                                                                Announcement announce) {
  // The announcement has to come first, because the next statement moves the metric away.
  RecordRecorderCreation(metric, announce);
  // shared_from_this requires that a shared_ptr already owns the service; otherwise it throws.
  return std::make_shared<MetricServiceRecorder>(shared_from_this(), std::move(metric), std::move(labels));
}

void MetricsService::RecordRecorderCreation(const Metric& metric, Announcement announce) {
  const auto outputs = _outputs.Get();
  for (const auto& output : *outputs) {
    try {
      ((*output).*announce)(metric);
    } catch (const MetricsOutputUnusableException& reason) {
      RemoveUnusable(*output, reason);
    } catch (const std::exception&) {
      _logger->LogError("Unexpected error while recording metrics recorder creation in " + NameOf(*output) + ".",
                        std::current_exception());
    }
  }
}

void MetricsService::RecordMetricEvent(std::shared_ptr<const Metric> metric, double value,
                                       std::shared_ptr<const MetricLabels> labels) {
  // One event with one timestamp is built before the loop, so all outputs see the same time
  // however long the earlier ones take.
  const MetricEvent metricEvent{std::move(metric), value, std::move(labels), engine::Calendar::Now().Utc()};
  const auto outputs = _outputs.Get();
  for (const auto& output : *outputs) {
    try {
      // The ruleset is fetched anew for each event, so an output can change it while running. The
      // temporary pointer lives until Blocks has returned. An exception from fetching it is
      // handled like one from Record.
      if (!MetricEventFilter::Blocks(output->FilteringRuleset().get(), metricEvent)) output->Record(metricEvent);
    } catch (const MetricEventProcessingException& failure) {
      // Only this event is lost for the output, which stays in the list.
      _logger->LogWarning("Ill formed event according to output {}: {}.", NameOf(*output), failure.what());
    } catch (const MetricsOutputUnusableException& reason) {
      RemoveUnusable(*output, reason);
    } catch (const std::exception&) {
      _logger->LogError("Unexpected error while pushing metric event in " + NameOf(*output) + ".",
                        std::current_exception());
    }
  }
}

void MetricsService::RemoveUnusable(const IMetricsOutput& output, const MetricsOutputUnusableException& reason) {
  _logger->LogWarning("Metrics output {} is now unusable: {}. Removing it.", NameOf(output), reason.what());
  Remove(output);
}

void MetricsService::Remove(const IMetricsOutput& output) {
  // Copying and publishing must be one step. If two removals copied the same list, the one that
  // published last would bring back the other's output.
  const std::lock_guard lock(removalMutex);
  auto remaining = std::make_shared<MetricsOutputs>(*_outputs.Get());
  // Outputs are matched by address, not by type or name. Removing one that another thread has
  // already removed changes nothing.
  std::erase_if(*remaining, [&](const auto& other) { return other.get() == &output; });
  _outputs.Set(std::move(remaining));
}

}  // namespace sdk
