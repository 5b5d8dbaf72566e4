/*
 * Follows messages from an ILogger through the filters and the batching of StreamLoggerFactory to
 * its outputs. Many tests put a RecordingOutput at the end, log, and call Flush so that the
 * pending batch arrives before they look. The inherited log captures the engine console, which
 * shows messages when there are no outputs and tells of outputs that lose a batch. Messages logged
 * before Initialize wait for it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/tasks/tasks.h"
#include "sdk/telemetry/logging/engine_console_log_output.h"
#include "sdk/telemetry/logging/stream_logger_factory.h"
#include "tests/sdk/telemetry/telemetry_test.h"

namespace sdk {

// Outside the unnamed namespace and never inlined, so that stack traces name it.
[[gnu::noinline]] void WarnFromHere(ILogger& logger) {
  logger.LogWarning("careful");
  // Keeps the call above from becoming a tail call, which would take this function out of the
  // stack trace.
  asm volatile("");
}

namespace {

using Configuration::Config;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

struct RecordingOutput : ILogOutput {
  bool ConsumesDiscardedLogs() const override { return consumesDiscarded; }
  void Initialize() override {
    if (initializeFailure) std::rethrow_exception(initializeFailure);
  }
  // Keeps the batch before throwing, so a test can see what a failing output was given.
  void Push(std::span<const LogMessage> batch) override {
    messages.insert(messages.end(), batch.begin(), batch.end());
    if (pushFailure) std::rethrow_exception(pushFailure);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const LogMessage& message : messages) texts.push_back(message.Message);
    return texts;
  }

  bool consumesDiscarded = false;
  std::exception_ptr initializeFailure, pushFailure;
  std::vector<LogMessage> messages;
};

class LoggingTest : public tests::TelemetryTest {
 protected:
  LoggingTest() {
    // The registered name is what messages about an output of this type show.
    engine::RegisterType<RecordingOutput>("Tests.RecordingOutput");
    StartConfig("{}");
  }

  StreamLoggerFactory Start(LogOutputs outputs) {
    StreamLoggerFactory factory(Config::Service(), std::move(outputs));
    factory.Initialize();
    return factory;
  }

  void Flush() {
    RunSeconds(0.3);
    Settle();
  }

  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(LoggingTest, TheMostSpecificCategoryDecidesAndPatchesApplyAtOnce) {
  const auto everything = std::make_shared<RecordingOutput>();
  everything->consumesDiscarded = true;
  StreamLoggerFactory factory = Start({output, everything});
  const auto sdkLogger = factory.Create("Pelko.Sdk.Ads");
  const auto grandchild = factory.Create("A.B.C");

  sdkLogger->LogTrace("sdk trace");
  sdkLogger->LogInfo("sdk info");
  // Filters match whole parts between dots: Pelko.SdkTools is no child of Pelko.Sdk, so its trace
  // passes where that of Pelko.Sdk.Ads does not.
  factory.Create("Pelko.SdkTools")->LogTrace("other trace");
  // A.B wins over the shorter A. Its 3 is a set of levels and not a minimum, since it admits info
  // but not error. The late sdk info falls to the patched default.
  PatchConfig(R"({"sdk-logger": {"LogFilter": {"DefaultAllowedLogLevels": "Error",
                                               "CategorySpecificFilters": {"A": 0, "A.B": 3}}}})");
  grandchild->LogInfo("child info");
  grandchild->LogError("child error");
  sdkLogger->LogInfo("late sdk info");
  Flush();

  EXPECT_THAT(output->Texts(), ElementsAre("sdk info", "other trace", "child info"));
  // This output also gets the three discarded messages.
  ASSERT_THAT(everything->messages, SizeIs(6));
  EXPECT_TRUE(everything->messages[0].IsDiscarded);
  EXPECT_THAT(*output->messages.back().SourceCategories, ElementsAre("A.B.C", "A.B", "A"));
}

TEST_F(LoggingTest, NullSectionsKeepTheirDefaults) {
  // The factory is a temporary and gone after this line, so the logger must work without it.
  const auto logger = Start({output}).Create("Pelko.Sdk.Ads");
  for (const char* patch : {R"({"sdk-logger": {"LogFilter": null, "StackTraceOptions": null}})",
                            R"({"sdk-logger": {"LogFilter": {"CategorySpecificFilters": null}}})"}) {
    PatchConfig(patch);
    logger->LogTrace("trace");
    logger->LogWarning("warning");
  }
  Flush();
  ASSERT_THAT(output->Texts(), ElementsAre("warning", "warning"));
  EXPECT_TRUE(output->messages[0].StackTrace);
}

TEST_F(LoggingTest, FlushesAfterATenthOfASecondOrAtTheEleventhMessageOrAtExit) {
  const auto logger = Start({output}).Create("Game");
  // No time passes here, so ten messages stay pending and the eleventh releases them by count
  // alone.
  for (int i = 0; i < 10; ++i) logger->LogInfo("message");
  Settle();
  EXPECT_THAT(output->messages, IsEmpty());
  logger->LogInfo("eleventh");
  Settle();
  EXPECT_THAT(output->messages, SizeIs(11));

  logger->LogInfo("alone");
  RunSeconds(0.14);
  Settle();
  EXPECT_THAT(output->messages, SizeIs(12));

  logger->LogInfo("last words");
  engine::Tasks::Shutdown();
  EXPECT_THAT(output->messages, SizeIs(13));
}

TEST_F(LoggingTest, EarlyMessagesWaitWithTheStackTheyWereLoggedFrom) {
  StreamLoggerFactory factory(Config::Service(), {output});
  const auto logger = factory.Create("Game");
  logger->LogInfo("first");
  // The trace has to be captured at this call: taken during Initialize, it would not name
  // WarnFromHere.
  WarnFromHere(*logger);
  Flush();
  EXPECT_THAT(output->messages, IsEmpty());
  EXPECT_TRUE(log.Contains("Logging before initialization"));

  factory.Initialize();
  logger->LogInfo("later");
  Flush();
  ASSERT_THAT(output->Texts(), ElementsAre("first", "careful", "later"));
  EXPECT_FALSE(output->messages[0].StackTrace);
  EXPECT_THAT(output->messages[1].StackTrace.value().ToText(),
              ContainsRegex("^sdk::(ILogger|StreamLogger):Log[^\n]*\nsdk:WarnFromHere\\(sdk::ILogger&\\)"));
}

TEST_F(LoggingTest, LosesNoMessageAndKeepsOrderWhileThreadsLogAcrossInitialization) {
  constexpr int kThreads = 4, kMessages = 500;
  StreamLoggerFactory factory(Config::Service(), {output});
  std::latch halfway(kThreads);
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&halfway, logger = factory.Create(std::to_string(i))] {
      for (int n = 0; n < kMessages; ++n) {
        logger->LogInfo(std::to_string(n));
        // Counts down once message 50 is logged, so at least 4 times 51 = 204 messages precede
        // Initialize, while the threads go on logging.
        if (n == kMessages / 10) halfway.count_down();
      }
    });
  }
  halfway.wait();
  factory.Initialize();
  // Joins the threads, so that their last messages are in before Flush.
  threads.clear();
  Flush();

  ASSERT_EQ(output->messages.size(), kThreads * kMessages);
  std::map<std::string_view, int> next;
  // Order is kept per logger: each category must count 0, 1, 2 and so on, however the categories
  // are mixed.
  for (const LogMessage& message : output->messages)
    ASSERT_EQ(message.Message, std::to_string(next[message.Category()]++));
}

TEST_F(LoggingTest, DropsUnusableOutputsAndKeepsThoseThatLoseABatch) {
  const auto unusable = std::make_exception_ptr(LogOutputUnusableException("gone"));
  const auto stillborn = std::make_shared<RecordingOutput>();
  const auto dying = std::make_shared<RecordingOutput>();
  const auto clumsy = std::make_shared<RecordingOutput>();
  stillborn->initializeFailure = dying->pushFailure = unusable;
  clumsy->pushFailure = std::make_exception_ptr(LogMessageProcessingException("bad batch"));

  const auto logger = Start({stillborn, dying, clumsy, output}).Create("Game");
  // Separate flushes make three batches: the failed start is reported, dying fails on that report
  // and is removed, which gives the second message, and "after" comes last.
  Flush();
  logger->LogInfo("after");
  Flush();

  EXPECT_THAT(output->Texts(),
              ElementsAre("Cannot initialize log output of type Tests.RecordingOutput",
                          "Log output of type Tests.RecordingOutput threw a LogOutputUnusableException, removing it "
                          "from log output list.",
                          "after"));
  EXPECT_THAT(stillborn->messages, IsEmpty());
  EXPECT_THAT(dying->messages, SizeIs(1));
  EXPECT_EQ(clumsy->Texts(), output->Texts());
  // clumsy fails on all three batches but stays. Its failures go to the console and not to the
  // outputs, where they would make new batches to fail on.
  EXPECT_THAT(log.Errors(), AllOf(SizeIs(3), testing::Each(HasSubstr("bad batch"))));
}

TEST_F(LoggingTest, TheConsoleShowsCategoryExceptionChainAndStack) {
  const auto logger =
      Start({std::make_shared<EngineConsoleLogOutput>(Config::GetHandle<LoggerConfig>())}).Create("A.B");
  PatchConfig(R"({"sdk-logger": {"PrefixLogMessageWithItsCategory": true,
                                 "StackTraceOptions": {"LogLevelsWithStackTrace": 4, "EnableFileInfo": false}}})");
  // The braces must come through as text, not be taken for format fields.
  const auto inner = std::make_exception_ptr(std::runtime_error("{cause}"));
  logger->LogError(std::make_exception_ptr(SdkException("Tests.OuterException", "effect", inner)));
  logger->LogError("Failed.", inner);
  WarnFromHere(*logger);
  Flush();

  // The innermost exception comes first. Level 4 covers warnings but not errors, so these entries
  // have no stack.
  EXPECT_THAT(log.Errors(), ElementsAre("[A.B] RuntimeError: {cause}\nRethrow as OuterException: effect",
                                        "[A.B] Failed.\nRuntimeError: {cause}"));
  EXPECT_THAT(log.Warnings(),
              ElementsAre(AllOf(StartsWith("[A.B] careful\n"), HasSubstr("WarnFromHere"), Not(HasSubstr("(at ")))));
}

TEST_F(LoggingTest, WithoutOutputsEverythingGoesStraightToTheConsole) {
  // With outputs, a trace from this category is filtered out; without any, the filter is passed
  // over.
  Start({}).Create("Pelko.Sdk.Ads")->LogTrace("unfiltered");
  EXPECT_TRUE(log.Contains("unfiltered"));
}

TEST(StackTrace, StartsAtTheLoggerFunctionThatTheCallerUsed) {
  const engine::GlobalScope globals;
  // The trace begins at the last logger frame, LogInfo, shown without its location. Frames lose
  // the anonymous namespace and get a colon before the method, with Unknown in front when there is
  // no class. The :: inside the template argument stays.
  EXPECT_EQ(StackTrace::Print({{"sdk::StackTrace::Capture(bool)", "stack.cpp", 1},
                               {"sdk::FilteredLogStream::Log(sdk::LogMessage)", "stream.cpp", 2},
                               {"sdk::ILogger::LogInfo(int)", "logger.h", 3},
                               {"game::(anonymous namespace)::Box<a::B (*)()>::Open(int, bool) const", "box.cpp", 4},
                               {"", "", 0},
                               {"main", "main.cpp", 6}}),
            "sdk::ILogger:LogInfo(int) \n"
            "game::Box<a::B (*)()>:Open(int, bool) (at box.cpp:4)\n"
            "<unknown method> \n"
            "Unknown:main() (at main.cpp:6)");
}

}  // namespace
}  // namespace sdk
