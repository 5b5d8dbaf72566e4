/*
 * Runs the metric, log and trace exporters against a loopback HTTP server and compares the JSON
 * documents that arrive. Configure points an exporter at the collector by patching its
 * configuration, which may happen while the exporter is running. Tests then record points, errors
 * or spans, call Pass to move time on and let pending work settle, and read collector and log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/tasks/tasks.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/telemetry/logging/stream_logger_factory.h"
#include "sdk/telemetry/metrics/metrics_service.h"
#include "sdk/telemetry/otlp/document_json.h"
#include "sdk/telemetry/otlp/open_telemetry_metrics_output.h"
#include "sdk/telemetry/otlp/open_telemetry_traces_output.h"
#include "sdk/telemetry/otlp/otel_logger_output.h"
#include "tests/sdk/telemetry/telemetry_test.h"
#include "tests/support/sdk/loopback_server.h"

namespace sdk {
namespace {

using Configuration::Config;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using tests::Reply;

TEST(OtlpJson, WritesEachKindOfLabelAndRoundsNumbers) {
  const engine::GlobalScope globals;
  // Doubles are rounded to two decimals, so 2.718 gives 2.72 and 0.004 gives 0, and are written
  // without an exponent. A 64-bit integer goes out as a double, and NaN, for which JSON has no
  // number, as a string.
  const std::pair<MetricLabel::Variant, const char*> cases[] = {
      {std::string("a\"b"), R"("stringValue":"a\"b")"},
      {true, R"("boolValue":true)"},
      {-7, R"("intValue":-7)"},
      {1.5f, R"("doubleValue":1.5)"},
      {2.718, R"("doubleValue":2.72)"},
      {0.004, R"("doubleValue":0)"},
      {1e21, R"("doubleValue":1000000000000000000000)"},
      {std::int64_t{5'000'000'000}, R"("doubleValue":5000000000)"},
      {std::nan(""), R"("doubleValue":"NaN")"},
  };
  for (const auto& [value, member] : cases) {
    otlp::TracesData document;
    document.InitResourceSpans({{"k", value}});
    EXPECT_THAT(otlp::ToJsonText(document), HasSubstr(fmt::format(R"([{{"key":"k","value":{{{}}}}}])", member)));
  }
}

class ExporterTest : public tests::TelemetryTest {
 protected:
  /// Patches a configuration with the collector's address, credentials and `members`.
  template <class T>
  void Configure(std::string_view members) {
    Json values = {{"Endpoint", collector.Url("/v1")},
                   {"Credentials",
                    {{"$type", "Pelko.Sdk.Foundation.BasicHttpAuthentication"}, {"Username", "u"}, {"Password", "p"}}}};
    // Comes last, so that a test can replace the values above, for instance with an empty
    // Endpoint.
    values.update(Json::parse(members));
    PatchConfig(Json{{T::kConfigId, values}}.dump());
  }

  void Pass(double seconds) {
    RunSeconds(seconds);
    Settle();
  }

  /// The value at `pointer` in each document that has arrived.
  std::vector<Json> Received(const char* pointer) const {
    std::vector<Json> values;
    for (const auto& request : collector.Requests())
      values.push_back(Json::parse(request.body).at(Json::json_pointer(pointer)));
    return values;
  }

  // A tick is 100 ns, so two more zeros make nanoseconds. Call it after recording and before Pass,
  // which moves the clock that stamps the records.
  static std::string Now() {
    return std::to_string((engine::Clock::UtcNow() - engine::DateTime(1970, 1, 1)).Ticks()) + "00";
  }

  tests::LoopbackServer collector;
};

class MetricsExporterTest : public ExporterTest {
 protected:
  static constexpr char kFirstValue[] = "/resourceMetrics/0/scopeMetrics/0/metrics/0/gauge/dataPoints/0/asDouble";

  MetricsExporterTest() {
    Config::Create();  // Over the shipped catalog.
    Await(Config::Initialize());
    service = std::make_shared<MetricsService>(
        MetricsOutputs{std::make_shared<OpenTelemetryMetricsOutput>(Config::GetHandle<OpenTelemetryMetricsConfig>(),
                                                                    LoggerFactory::Create("Tests"))},
        LoggerFactory::Create("Tests"));
    IMetricRecorderFactory::SetDefault(service);
    service->AddOrUpdateGlobalLabels({{"app", "one"}});
    Await(service->Initialize());
    gauge = service->CreateGauge("game.load", "s");
  }

  void Enable(std::string_view members = "{}") {
    Json values = Json::parse(members);
    values["RecordMetrics"] = true;
    Configure<OpenTelemetryMetricsConfig>(values.dump());
  }

  std::shared_ptr<MetricsService> service;
  std::shared_ptr<IMetricRecorder> gauge;
};

TEST_F(MetricsExporterTest, SendsOneDocumentForAPassOnceItIsSwitchedOn) {
  // Recorded while the exporter is off, 99 must not turn up in the document later.
  gauge->Record(99);
  Pass(5);  // Passes with nothing to send must not hold up later ones.
  // The null rule for muted silences muted.count, so a rule also covers names below its base name.
  // The null default rule still lets the others through.
  Enable(R"({"FilterRuleset": {"MetricFilteringRules": [{"MetricBaseName": "muted", "FilteringRule": null}],
                               "DefaultRule": null}})");
  gauge->Record(0.1234, {{"level", 3}});
  service->CreateCounter("game.wins")->Record(3);
  service->CreateCounter("game.unused");
  service->CreateCounter("muted.count")->Record(1);
  const std::string now = Now();
  Pass(7);

  const auto requests = collector.Requests();
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].method + requests[0].path, "POST/v1");
  EXPECT_EQ(requests[0].Header("Authorization"), "Basic dTpw");
  EXPECT_THAT(requests[0].Header("Content-Type"), StartsWith("application/json"));
  // Both metrics share one document. 0.1234 is rounded to 0.12, the level label goes to the data
  // point, and app, a global label, goes to the resource. The unused counter is absent.
  EXPECT_EQ(requests[0].body,
            R"({"resourceMetrics":[{"resource":{"attributes":[{"key":"app","value":{"stringValue":"one"}}]},)"
            R"("scopeMetrics":[{"metrics":[{"name":"game.load","unit":"s","gauge":{"dataPoints":[)"
            R"({"attributes":[{"key":"level","value":{"intValue":3}}],"asDouble":0.12,"timeUnixNano":)" +
                now +
                "}]}},"
                R"({"name":"game.wins","sum":{"dataPoints":[{"attributes":[],"asDouble":3,"timeUnixNano":)" +
                now +
                "}],"
                R"("isMonotonic":true,"aggregationTemporality":1}}]}]}]})");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MetricsExporterTest, KeepsEventsWhileOfflineAndSplitsThemWhereGlobalLabelsChanged) {
  Enable(R"({"FilterRuleset": {"MetricFilteringRules": null}})");
  desktop->SetOnline(false);
  gauge->Record(1);
  // A resource has one set of labels, so the points recorded before and after this change need two
  // documents, sent in recording order.
  service->AddOrUpdateGlobalLabels({{"app", "two"}});
  gauge->Record(2);
  Pass(5);
  EXPECT_THAT(collector.Requests(), IsEmpty());

  desktop->SetOnline(true);
  Pass(2.5);
  EXPECT_THAT(Received(kFirstValue), ElementsAre(1, 2));
  EXPECT_THAT(Received("/resourceMetrics/0/resource/attributes/0/value/stringValue"), ElementsAre("one", "two"));
}

TEST_F(MetricsExporterTest, AnIntervalThatIsNotPositiveAndFiniteCountsAsTwoSeconds) {
  const std::pair<const char*, std::size_t> cases[] = {{"1", 6}, {"0", 3}, {"-5", 3}, {"1e99", 3}};
  for (const auto& [interval, passes] : cases) {
    Enable(fmt::format(R"({{"DispatchInterval": {}}})", interval));
    // Outlasts a two-second wait begun with the previous interval, so that counting starts under
    // the new one.
    Pass(2.5);
    const std::size_t before = collector.Requests().size();
    // The loop lasts 12 times 0.5 s, that is 6 s: six passes at 1 s or three at 2 s. A point in
    // each step gives every pass something to send.
    for (int i = 0; i < 12; ++i) {
      gauge->Record(1);
      Pass(0.5);
    }
    EXPECT_NEAR(collector.Requests().size() - before, passes, 1) << interval;
  }
}

TEST_F(MetricsExporterTest, AFailedPassLosesItsPointsAndIsLoggedUnlessItTimedOut) {
  Enable();
  // Value 1 gets no answer until it times out, and value 2 gets a 500; 8 s per value leaves room
  // for the time-out. Each value arrives once, so failed points are not sent again.
  collector.Enqueue({Reply::Silence(), {.status = 500}});
  for (const int value : {1, 2, 3}) {
    gauge->Record(value);
    Pass(8);
  }
  EXPECT_THAT(Received(kFirstValue), ElementsAre(1, 2, 3));

  // The empty endpoint fails without a request and is logged with a different text than the 500.
  // The time-out left no entry.
  Enable(R"({"Endpoint": ""})");
  gauge->Record(4);
  Pass(3);
  service->CreateCounter("game.load", "s");
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("HTTP request exception when sinking metrics."),
                                        StartsWith("Exception sinking metrics."),
                                        HasSubstr("Metric already exists with different type.")));
}

TEST_F(MetricsExporterTest, EndsQuietlyAndSoonWithARequestInFlight) {
  Enable();
  collector.AlwaysReply(Reply::Silence());
  gauge->Record(1);
  Pass(2.5);
  ASSERT_THAT(collector.Requests(), SizeIs(1));

  // The limit is in real time, hence the steady clock and not the engine's. Shutdown must abandon
  // the unanswered request, and doing so counts as no error.
  const auto start = std::chrono::steady_clock::now();
  engine::Tasks::Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

class LogExporterTest : public ExporterTest {
 protected:
  LogExporterTest() {
    // Warnings carry a stack trace and errors do not, which keeps the error records below free of
    // a log.stack attribute.
    StartConfig(R"({"sdk-logger": {"StackTraceOptions": {"LogLevelsWithStackTrace": "Warning"}}})");
    factory.emplace(Config::Service(),
                    LogOutputs{std::make_shared<OtelLoggerOutput>(Config::GetHandle<OtelLoggerConfig>())});
    factory->Initialize();
    logger = factory->Create("Game.Shop");
  }

  // Ten messages or fewer wait for the timed flush, so they reach the output as one batch as long
  // as errors stays below eleven.
  void LogBatch(int errors) {
    for (int i = 0; i < errors; ++i) logger->LogError("error");
    Pass(0.2);
  }

  std::optional<StreamLoggerFactory> factory;
  std::shared_ptr<ILogger> logger;
};

TEST_F(LogExporterTest, SendsErrorsOnceItIsSwitchedOnButNeverItsOwn) {
  Configure<OtelLoggerConfig>("{}");
  LogBatch(1);
  Configure<OtelLoggerConfig>(R"({"RecordLogs": true, "AppName": "Boltrush", "MaxMessageLength": 25})");
  logger->LogWarning("too mild");
  // Errors from the exporter's own category are left out; sent, they could make a failing exporter
  // feed itself.
  factory->Create(OtelLoggerOutput::OwnCategory)->LogError("own");
  // The limit of 25 counts characters: the text is cut right after é, the 25th, although that
  // makes 26 bytes in UTF-8.
  logger->LogError("The purchase could not bé finished.");
  logger->LogError(std::make_exception_ptr(SdkException("Tests.Failure", "why")));
  const std::string now = Now();
  Pass(0.2);

  const auto requests = collector.Requests();
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].Header("Authorization"), "Basic dTpw");
  // An error given as text has severity 17, one given as an exception 21. The latter has no text
  // of its own, so its body starts with the line break that precedes the exception.
  const auto record = [&](int severity, const char* body) {
    return fmt::format(R"({{"timeUnixNano":{},"severityNumber":{},"body":{{"stringValue":"{}"}},)"
                       R"("attributes":[{{"key":"log.category","value":{{"stringValue":"Game.Shop"}}}}]}})",
                       now, severity, body);
  };
  EXPECT_EQ(requests[0].body,
            R"({"resourceLogs":[{"resource":{"attributes":[{"key":"app","value":{"stringValue":"Boltrush"}},)"
            R"({"key":"appVersion","value":{"stringValue":")" +
                ApplicationInfo::ApplicationVersion() + R"("}}]},"scopeLogs":[{"logRecords":[)" +
                record(17, "The purchase could not bé") + "," + record(21, "\\nTests.Failure: why") + "]}]}]}");
}

TEST_F(LogExporterTest, CutsStackTracesAndLogsARefusal) {
  Configure<OtelLoggerConfig>(
      R"({"RecordLogs": true, "MinimumLogLevel": 2000, "MaxMessageLength": 0, "MaxStackTraceLength": 5})");
  // The refused document still reaches the server and can be read below. It stays the only one,
  // although the refusal itself logs an error.
  collector.AlwaysReply({.status = 401});
  logger->LogWarning("careful");
  Pass(1);

  const auto records = Received("/resourceLogs/0/scopeLogs/0/logRecords/0");
  ASSERT_THAT(records, SizeIs(1));
  EXPECT_EQ(records[0]["severityNumber"], 13);
  EXPECT_EQ(records[0]["body"]["stringValue"], "");
  // A limit of 5 leaves sdk:: of the trace. The message limit of 0 likewise gives an empty text,
  // not an unlimited one.
  EXPECT_EQ(records[0]["attributes"][1].dump(), R"({"key":"log.stack","value":{"stringValue":"sdk::"}})");
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("HTTP request exception when sinking logs.")));
}

TEST_F(LogExporterTest, StopsForGoodAtTheBatchThatPassesTheCap) {
  Configure<OtelLoggerConfig>(R"({"RecordLogs": true})");
  desktop->SetOnline(false);
  // Logged offline, these nine errors are lost, unlike metric points.
  LogBatch(9);
  desktop->SetOnline(true);
  // The batches of 4 and 4 arrive and the 3 does not. The last error is not sent either, though it
  // would bring the total sent to just 9: once past the cap, the output stays silent.
  for (const int errors : {4, 4, 3, 1}) LogBatch(errors);
  EXPECT_THAT(Received("/resourceLogs/0/scopeLogs/0/logRecords"), ElementsAre(SizeIs(4), SizeIs(4)));
}

class TracesExporterTest : public ExporterTest {
 protected:
  // Trace documents use underscores in their member names, where those for metrics and logs use
  // camel case.
  static constexpr char kSpans[] = "/resource_spans/0/scope_spans/0/spans";

  void Start(std::string_view members, int spans) {
    StartConfig("{}");
    Configure<OpenTelemetryTracesConfig>(members);
    output = std::make_shared<OpenTelemetryTracesOutput>(Config::GetHandle<OpenTelemetryTracesConfig>(),
                                                         MetricLabels{{"app", "one"}});
    // Queued before the dispatcher starts, so the first document holds all of these spans, even
    // when they exceed MaxSpanQueueSize.
    for (int i = 0; i < spans; ++i) output->Enqueue({});
    dispatcher = output->RunDispatcherThread(stop.Token());
    Settle();
  }

  std::shared_ptr<OpenTelemetryTracesOutput> output;
  engine::CancellationSource stop;
  engine::Task<> dispatcher;
};

TEST_F(TracesExporterTest, SendsQueuedSpansUntilItIsCancelled) {
  Start(R"({"DispatchIntervalSeconds": 0})", 2);
  // An interval of 0 still leaves a pause before the first send. The 3 s that follow bring one
  // request, since an empty queue sends none.
  Pass(0.9);
  EXPECT_THAT(collector.Requests(), IsEmpty());
  Pass(3);

  const auto requests = collector.Requests();
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].Header("Authorization"), "Basic dTpw");
  EXPECT_EQ(requests[0].body,
            R"({"resource_spans":[{"resource":{"attributes":[{"key":"app","value":{"stringValue":"one"}}]},)"
            R"("scope_spans":[{"spans":[{},{}]}]}]})");
  stop.Cancel();
  Settle();
  EXPECT_TRUE(dispatcher.Succeeded());
}

TEST_F(TracesExporterTest, BacksOffAndRequeuesAfterTimeOutsButDropsWhatIsRefused) {
  // A 408 puts the spans back, cut to the cap of 3, so the five sent first shrink to three. The
  // 400 drops them, which leaves the new span alone in the last document.
  collector.Enqueue({{.status = 408}, {.status = 408}, {.status = 408}, {.status = 400}});
  Start(R"({"DispatchIntervalSeconds": 2, "MaxBackoffSeconds": 10, "MaxSpanQueueSize": 3})", 5);
  // Time-outs log no error, so the first one marks the 400. It comes after pauses of about 4 + 8 +
  // 10 = 22 s.
  ASSERT_TRUE(RunUntil([&] { return !log.Errors().empty(); }, 40));
  output->Enqueue({});
  Pass(3);

  EXPECT_THAT(Received(kSpans), ElementsAre(SizeIs(5), SizeIs(3), SizeIs(3), SizeIs(3), SizeIs(1)));
  EXPECT_TRUE(log.Contains("Trace queue at cap (3); dropped 2 spans"));
  const auto requests = collector.Requests();
  // The interval of 2 s doubles with each time-out to 4 and 8, then 16 is capped at 10; the
  // refusal returns it to 2. The tolerance allows a deviation of 20 percent.
  const double pauses[] = {4, 8, 10, 2};
  for (std::size_t i = 0; i + 1 < requests.size(); ++i) {
    EXPECT_NEAR(requests[i + 1].time - requests[i].time, pauses[i], pauses[i] * 0.2 + 0.1) << i;
  }
}

}  // namespace
}  // namespace sdk
