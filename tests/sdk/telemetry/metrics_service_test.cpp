/*
 * Exercises MetricsService through a fake output that stores the events it is offered and can be
 * made to throw from one of three steps. The fixture registers the fake as Tests.Output, the name
 * that the expected log lines carry, and starts a service on a chosen list of outputs. A ruleset
 * or a failure is set on an output before the service starts. The tests then record through gauges
 * and counters and check the fake's events, its global labels and the captured log.
 */
#include "sdk/telemetry/metrics/metrics_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/telemetry/metrics/filter_ruleset.h"
#include "tests/sdk/telemetry/telemetry_test.h"

namespace sdk {
namespace {

using testing::SizeIs;

struct RecordingOutput : IMetricsOutput {
  std::shared_ptr<const FilterRuleset> FilteringRuleset() const override { return ruleset; }
  void SetGlobalLabels(const MetricLabels& labels) override { globalLabels = labels; }
  engine::Task<> Initialize() override {
    FailIf(initializeFailure);
    co_return;
  }
  void RegisterCounterMetricCreation(const Metric&) override { FailIf(creationFailure); }
  // Stores the event before it may throw, so `events` counts what the output was offered, not what
  // it accepted. The lock is needed because one test records from several threads at once.
  void Record(const MetricEvent& metricEvent) override {
    const std::lock_guard lock(mutex);
    events.push_back(metricEvent);
    FailIf(recordFailure);
  }

  // An empty pointer means that the step succeeds. Rethrowing keeps the concrete exception type,
  // by which the service tells an unusable output from other failures.
  static void FailIf(const std::exception_ptr& failure) {
    if (failure) std::rethrow_exception(failure);
  }

  std::shared_ptr<const FilterRuleset> ruleset;
  std::exception_ptr initializeFailure, creationFailure, recordFailure;
  MetricLabels globalLabels;
  std::mutex mutex;
  std::vector<MetricEvent> events;
};

class MetricsServiceTest : public tests::TelemetryTest {
 protected:
  MetricsServiceTest() { engine::RegisterType<RecordingOutput>("Tests.Output"); }

  // Returns only after initialization has ended, so an output that failed there has been dealt
  // with before a recorder is created.
  std::shared_ptr<MetricsService> Start(MetricsOutputs outputs) {
    auto service = std::make_shared<MetricsService>(std::move(outputs), LoggerFactory::Create("Tests"));
    Await(service->Initialize());
    return service;
  }

  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(MetricsServiceTest, CallLabelsOverrideTheRecordersAndUpdatedGlobalLabelsGoLast) {
  const auto service = Start({output});
  const auto gauge = service->CreateGauge("g", "s", {{"a", 1}, {"b", true}});
  gauge->Record(1);
  // The first of two equal names wins within a call, so "a" becomes 2 and not 3. Names differ by
  // case, so "B" is added and the gauge's "b" still follows it.
  gauge->Record(2, {{"a", 2}, {"a", 3}, {"B", "x"}});
  service->AddOrUpdateGlobalLabels({{"app", "old"}, {"platform", "android"}});
  // "app" was added first, but the expected list has it after "platform": an updated label moves
  // to the end.
  service->AddOrUpdateGlobalLabels({{"app", "new"}});

  ASSERT_THAT(output->events, SizeIs(2));
  EXPECT_EQ(*output->events[0].Labels, (MetricLabels{{"a", 1}, {"b", true}}));
  EXPECT_EQ(*output->events[1].Labels, (MetricLabels{{"a", 2}, {"B", "x"}, {"b", true}}));
  EXPECT_EQ(output->globalLabels, (MetricLabels{{"platform", "android"}, {"app", "new"}}));
}

TEST_F(MetricsServiceTest, TheLongestMatchingRuleDecides) {
  // A rule covers its own name and the names below it at a dot, whatever the case. So
  // "sdk.http.size" falls to "sdk.http", while "sdk.https" and "sdk.file_cache.count" fall to the
  // "SDK" rule, which wins over the equal "sdk" because it comes first. "sdkx" matches none and is
  // dropped: the nullopt entry is no catch-all.
  output->ruleset = std::make_shared<FilterRuleset>(FilterRuleset{
      {{"sdk.http", {false}}, {"SDK", {true}}, {"sdk", {false}}, {"sdk.fi", {false}}, {std::nullopt, {true}}}});
  const auto service = Start({output});
  const std::pair<const char*, bool> cases[] = {
      {"sdk", true},       {"sdk.file_cache.count", true}, {"sdk.https", true},
      {"sdk.http", false}, {"sdk.http.size", false},       {"sdkx", false}};
  for (const auto& [name, passes] : cases) {
    service->CreateCounter(name)->Record(1);
    // The exchange empties the list, so each name is judged by its own event alone.
    EXPECT_EQ(!std::exchange(output->events, {}).empty(), passes) << name;
  }
}

TEST_F(MetricsServiceTest, AFailingOutputIsLoggedAndOnlyAnUnusableOneIsRemoved) {
  const auto unusable = std::make_exception_ptr(MetricsOutputUnusableException("gone"));
  const auto illFormed = std::make_exception_ptr(MetricEventProcessingException("odd"));
  const auto other = std::make_exception_ptr(std::runtime_error("other"));
  const std::string removal = "Metrics output Tests.Output is now unusable: gone. Removing it.";
  // `step` points to the failure member to set, and `eventsOffered` is how many of the two
  // recorded events reach the faulty output. A recording failure that makes it unusable gives 1,
  // as the first event is stored before the throw; one that does not gives 2.
  const struct {
    std::exception_ptr RecordingOutput::*step;
    std::exception_ptr failure;
    std::size_t eventsOffered;
    std::string message;
  } cases[] = {
      {&RecordingOutput::initializeFailure, unusable, 0, removal},
      {&RecordingOutput::initializeFailure, other, 0,
       "Unexpected error while initializing Tests.Output metric output, removing it from the list."},
      {&RecordingOutput::creationFailure, unusable, 0, removal},
      {&RecordingOutput::creationFailure, other, 2,
       "Unexpected error while recording metrics recorder creation in Tests.Output."},
      {&RecordingOutput::recordFailure, unusable, 1, removal},
      {&RecordingOutput::recordFailure, illFormed, 2, "Ill formed event according to output Tests.Output: odd."},
      {&RecordingOutput::recordFailure, other, 2, "Unexpected error while pushing metric event in Tests.Output."},
  };
  for (const auto& [step, failure, eventsOffered, message] : cases) {
    const tests::LogCapture lines;
    const auto faulty = std::make_shared<RecordingOutput>();
    (*faulty).*step = failure;
    // The service pointer is dropped at the end of this statement, so the events below must get
    // through with the counter alone kept.
    const auto counter = Start({faulty, output})->CreateCounter("c");
    counter->Record(1);
    counter->Record(2);
    EXPECT_EQ(faulty->events.size(), eventsOffered) << message;
    EXPECT_EQ(std::exchange(output->events, {}).size(), 2u) << message;
    EXPECT_TRUE(lines.Contains(message)) << message;
  }
}

TEST_F(MetricsServiceTest, RemovingAnOutputDoesNotDisturbOtherThreads) {
  const auto faulty = std::make_shared<RecordingOutput>();
  faulty->recordFailure = std::make_exception_ptr(MetricsOutputUnusableException("gone"));
  const auto counter = Start({faulty, output})->CreateCounter("c");
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int n = 0; n < 250; ++n) counter->Record(n);
    });
  }
  // Destroying a jthread joins it, so all recording has ended before the lists are read without a
  // lock.
  threads.clear();
  EXPECT_EQ(output->events.size(), 1000u);
  // Each thread can meet the faulty output once at most, as it is removed by the time that thread
  // records again. Four threads give at most 4 events there, and 4 * 250 = 1000 in the other
  // output.
  EXPECT_LE(faulty->events.size(), 4u);
}

}  // namespace
}  // namespace sdk
