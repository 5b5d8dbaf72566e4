/*
 * Checks basic services of the SDK: loggers and the text they write, device and thread facts,
 * stopwatches and the lookup of registered types. Where a test has to see output or let time pass,
 * it uses the fixture's recorded log and simulated seconds. The shape types declared between the
 * tests serve the type lookup at the end, which registers them itself and gets them back in that
 * order.
 */
#include <thread>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/app/stopwatch.h"
#include "sdk/foundation/app/thread_info.h"
#include "sdk/foundation/logging/log_text.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/foundation/types/formerly_known_as.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/foundation/types/sdk_info.h"
#include "tests/support/sdk/sdk_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using Foundation = tests::SdkTest;

TEST_F(Foundation, TheFallbackLoggerWritesMessagesAndExceptions) {
  const auto logger = LoggerFactory::Create("Any");
  // An exception with another inside it is written as one line, outer first, joined by an arrow.
  // The standard exception appears under a name of the same dotted form.
  const auto failure = std::make_exception_ptr(
      SdkException("Pelko.Sdk.Oops", "outer", std::make_exception_ptr(std::invalid_argument("inner"))));
  const std::string text = "Pelko.Sdk.Oops: outer ---> Standard.InvalidArgument: inner";
  // An empty message is dropped, which is why only two errors are expected below.
  logger->LogError("");
  logger->LogError(failure);
  logger->LogError("{} lost", 2);
  // A message and an exception given together make one entry, with the exception on a line of its
  // own.
  logger->Log(LogLevel::Warning, "careful", nullptr, failure);

  EXPECT_THAT(log.Errors(), ElementsAre(text, "2 lost"));
  EXPECT_THAT(log.Warnings(), ElementsAre("careful\n" + text));
}

TEST_F(Foundation, ALoggerMadeBeforeThePipelineLogsIntoItOnceItIsInstalled) {
  // Factory and logger in one object, so that the test can read both the categories asked for and
  // the messages received.
  struct Pipeline final : ILoggerFactory, ILogger {
    std::shared_ptr<ILogger> Create(std::string_view category) override {
      categories.emplace_back(category);
      // Points to this object without owning it. The test's own shared_ptr is the owner, and a
      // second one would delete the object twice.
      return {std::shared_ptr<void>(), this};
    }
    void Log(LogLevel, std::string_view message, const engine::Tracked*, std::exception_ptr) override {
      messages.emplace_back(message);
    }
    std::vector<std::string> categories;
    std::vector<std::string> messages;
  };
  const auto early = LoggerFactory::Create("Pelko.Sdk.Early");
  early->LogError("before");
  const auto pipeline = std::make_shared<Pipeline>();
  LoggerFactory::SetInstance(pipeline);
  // The early logger goes by the factory installed at the time of the call, not by the one present
  // when it was made. Two messages with one category recorded show that it asks the pipeline for a
  // logger once and keeps it.
  early->LogError("after");
  early->LogWarning("again");
  // Without a pipeline the same logger falls back to the plain log again.
  LoggerFactory::SetInstance(nullptr);
  early->LogError("gone");

  EXPECT_THAT(log.Errors(), ElementsAre("before", "gone"));
  EXPECT_THAT(pipeline->messages, ElementsAre("after", "again"));
  EXPECT_THAT(pipeline->categories, ElementsAre("Pelko.Sdk.Early"));
}

TEST(EscapeForLog, LeavesOneLineOfValidUtf8ThatStillTellsTheOriginal) {
  // Backslashes are doubled, so an escaped line break cannot be confused with a backslash and an n
  // in the original. Invalid bytes are written one by one: E2 82 lacks its third byte, and C0 AF
  // is an overlong form. U+0085 and U+2028 are valid but break lines, so they are escaped by code
  // point. The replacement character is valid input and stays. The explicit length of 7 keeps the
  // NUL, where a plain literal would end.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain text, ä € 😀", "plain text, ä € 😀"},
      {"two\nlines\r\tand\x1B[31m", "two\\nlines\\r\\tand\\x1B[31m"},
      {"C:\\path", "C:\\\\path"},
      {"bad \xFF, cut \xE2\x82 and long \xC0\xAF", "bad \\xFF, cut \\xE2\\x82 and long \\xC0\\xAF"},
      {"\xEF\xBF\xBD stays", "\xEF\xBF\xBD stays"},
      {"next line \xC2\x85, separator \xE2\x80\xA8, delete \x7F", "next line \\u0085, separator \\u2028, delete \\x7F"},
      {std::string_view("nul\0end", 7), "nul\\x00end"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeForLog(text), escaped) << text;

  // A long one is quoted as far as a log line quotes, with its length.
  const std::string body = "\n" + std::string(1 << 20, 'x');
  // The length counts the raw text: 1 + 1048576 = 1048577 bytes. The line break uses up one byte
  // of the quota although it is written as two characters, which leaves kLoggedBytes - 1 for the
  // x.
  EXPECT_EQ(EscapeForLog(body), "\\n" + std::string(engine::kLoggedBytes - 1, 'x') + "... (1048577 bytes)");
}

TEST_F(Foundation, TheAppReportsItselfAsAndroidWithTheDevicesFacts) {
  Relaunch({.region = "FR", .model = "Slate", .developmentBuild = true});
  EXPECT_EQ(ApplicationInfo::RuntimePlatformName(), "android");
  EXPECT_FALSE(ApplicationInfo::IsEditor());
  EXPECT_TRUE(ApplicationInfo::IsDevelopmentBuild());
  EXPECT_EQ(ApplicationInfo::RegionInfo() + ApplicationInfo::DeviceModel(), "FRSlate");
  EXPECT_EQ(ApplicationInfo::PersistentDataPath(), dataFolder.Path());
}

TEST_F(Foundation, StopwatchesSkipTheBackgroundWhereverTheyWereStarted) {
  const auto start = [] { return ForegroundOnlyStopwatchSource().StartNew(); };
  // One is started here and one on a pool thread. Get waits for the second, so both are running
  // before time moves.
  const std::shared_ptr<IStopwatch> stopwatches[] = {start(), engine::RunOnPool(start).Get()};
  RunSeconds(1);
  engine::Application::SetFocus(false);
  RunSeconds(2);
  engine::Application::SetPaused(true);
  RunSeconds(5);
  engine::Application::SetPaused(false);
  engine::Application::SetFocus(true);
  RunSeconds(1);

  // Only the first and the last second count, 1 + 1 = 2. The 2 s without focus and the 5 s paused
  // are left out.
  for (const auto& stopwatch : stopwatches) EXPECT_NEAR(stopwatch->Elapsed().TotalSeconds(), 2, 1e-6);
}

struct IShape {
  virtual ~IShape() = default;
  virtual int Corners() const = 0;
};

struct Square : IShape {
  // Base is what ties Square to IShape for the lookups. FormerlyKnownAs may be given more than
  // once, and each old name leads here.
  static void Describe(engine::Type<Square>& type) {
    type.Base<IShape>();
    type.Mark(ObsoleteAttribute{});
    type.Mark(FormerlyKnownAsAttribute{"Old.Box"});
    type.Mark(FormerlyKnownAsAttribute{"Old.Quad"});
  }
  int Corners() const override { return 4; }
};

struct Tile : Square {};

// Has no Describe, so its base is given as the second type argument when it is registered.
template <int kCorners>
struct Polygon : IShape {
  int Corners() const override { return kCorners; }
};

std::vector<std::string> Names(const ReflectionUtility::Types& types) {
  std::vector<std::string> names;
  // Keeps what follows the last dot: "Game.Tile" becomes "Tile". Without a dot, rfind gives npos,
  // and npos + 1 wraps to 0, which keeps the whole name.
  for (const engine::TypeInfo* type : types) names.push_back(type->name.substr(type->name.rfind('.') + 1));
  return names;
}

TEST_F(Foundation, OnlyTheMainThreadIsTheMainThread) {
  EXPECT_TRUE(ThreadInfo::IsMainThread());
  bool elsewhere = true;
  // Starts out true, so a false can come only from the thread. The join makes its write visible
  // before the check.
  std::thread([&] { elsewhere = ThreadInfo::IsMainThread(); }).join();
  EXPECT_FALSE(elsewhere);
}

TEST_F(Foundation, TypesAreFoundByBaseMarkAndFormerName) {
  engine::RegisterType<IShape>("Pelko.Sdk.Shapes.IShape");
  engine::RegisterType<Square>("Pelko.Sdk.Shapes.Square");
  engine::RegisterType<Tile>("Game.Tile");
  engine::RegisterType<Polygon<5>, IShape>("Game.Polygon<5>");
  const auto shapes = [](TypeFilters filter) { return Names(ReflectionUtility::GetImplementingTypes<IShape>(filter)); };

  EXPECT_THAT(shapes(TypeFilters::None), ElementsAre("Square", "Tile", "Polygon<5>"));
  EXPECT_THAT(shapes(TypeFilters::ExcludeGeneric), ElementsAre("Square", "Tile"));
  // Tile is left out together with its obsolete base, although the attribute search below reports
  // Square alone.
  EXPECT_THAT(shapes(TypeFilters::IncludeAbstract | TypeFilters::ExcludeObsolete), ElementsAre("IShape", "Polygon<5>"));
  EXPECT_THAT(Names(ReflectionUtility::GetTypesWithAttribute<ObsoleteAttribute>()), ElementsAre("Square"));

  // The text has the form "type, module". The second of the two old names is as good as the first.
  const engine::TypeInfo* square = FormerlyKnownAsBinder::BindToType("Old.Quad, Old");
  ASSERT_EQ(square, &engine::TypeOf<Square>());
  // The way back gives the present name, never an old one, and a module equal to the type's
  // namespace.
  EXPECT_EQ(FormerlyKnownAsBinder::BindToName(*square), "Pelko.Sdk.Shapes.Square, Pelko.Sdk.Shapes");
  EXPECT_EQ(FormerlyKnownAsBinder::BindToType("Old.Circle"), nullptr);
  EXPECT_TRUE(ReflectionUtility::InheritsOrImplements(&engine::TypeOf<Tile>(), &engine::TypeOf<IShape>()));
  EXPECT_FALSE(ReflectionUtility::InheritsOrImplements(&engine::TypeOf<IShape>(), &engine::TypeOf<Tile>()));
  EXPECT_FALSE(ReflectionUtility::InheritsOrImplements(nullptr, &engine::TypeOf<IShape>()));
  EXPECT_FALSE(ReflectionUtility::InheritsOrImplements(square, nullptr));
  EXPECT_EQ(ReflectionUtility::CreateInstance<IShape>(square)->Corners(), 4);
  // A Square is an IShape but not a Tile, so asking for the derived type gives null.
  EXPECT_EQ(ReflectionUtility::CreateInstance<Tile>(square), nullptr);
  EXPECT_TRUE(SdkInfo::GetModuleVersionString("Pelko.Sdk.Shapes"));
  EXPECT_FALSE(SdkInfo::GetModuleId(engine::TypeOf<Tile>()));
}

}  // namespace
}  // namespace sdk
