/*
 * Checks how pause, focus and quit signals travel from the engine to the ads code, and how that
 * code behaves around them. engine::Application raises a signal, the single broadcaster object
 * passes it on, and subscribers of ApplicationEvents hear it. The broadcaster lives in the
 * persistent scene, and after a quit no instance is given out until a new app starts. GameClock
 * uses the pauses to subtract time in the background, and EventSafeInvoker turns a throwing
 * handler into a log entry. The tests share static engine state, so the order of pauses, clock
 * changes and frames matters.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "sdk/ads/mediation/application_events.h"
#include "sdk/ads/mediation/event_safe_invoker.h"
#include "sdk/ads/module.h"
#include "sdk/ads/reporting/game_clock.h"
#include "tests/support/engine/engine_test.h"

namespace tests {
namespace {

using sdk::ads::ApplicationEvents;
using sdk::ads::GameClock;
using sdk::ads::SingletonAlreadyExistsException;
using testing::ElementsAre;
using testing::HasSubstr;
using Broadcaster = ApplicationEvents::ApplicationEventBroadcaster;
using HostObject = sdk::ads::OneHostObject<>;

class ApplicationEventsTest : public EngineTest {
 protected:
  ApplicationEventsTest() { sdk::ads::RegisterAdsTypes(); }
  ~ApplicationEventsTest() override { engine::Application::SetPaused(false); }

  /// What the engine does when the app is about to end, without ending the engine's own life of the process.
  static void ReportQuit() { engine::Application::OnQuit().Raise(); }

  static int ObjectsNamed(std::string_view name) {
    int count = 0;
    for (const auto& scene : engine::Scenes::All()) {
      // The callback accepts no object, so the search goes through the whole tree and duplicates
      // are counted. Inactive objects are included, as a hidden second broadcaster would matter
      // just as much.
      scene->Root().Search(engine::Inactive::kInclude, [&](engine::Object& object) {
        count += object.Name() == name ? 1 : 0;
        return false;
      });
    }
    return count;
  }

  engine::Tracked listener;
};

TEST_F(ApplicationEventsTest, TheBroadcasterIsMadeOnceOnFirstUseAndOutlivesSceneLoads) {
  EXPECT_EQ(ObjectsNamed("ApplicationEventBroadcaster"), 0);
  std::vector<std::string> heard;
  ApplicationEvents::ApplicationPaused().Subscribe(&listener,
                                                   [&](bool paused) { heard.push_back(paused ? "paused" : "back"); });
  ApplicationEvents::ApplicationFocused().Subscribe(&listener,
                                                    [&](bool focus) { heard.push_back(focus ? "focus" : "blur"); });
  ASSERT_NE(Broadcaster::Instance(), nullptr);
  EXPECT_EQ(&Broadcaster::Instance()->GetObject().GetScene(), &engine::Scenes::Persistent());
  EXPECT_EQ(engine::TypeOf<Broadcaster>().order, -100);

  // An empty scene is enough here: loading it replaces the current one, and the broadcaster has to
  // survive that with its subscriptions.
  files.Write("scenes/Other.json", R"({"children": []})");
  ASSERT_TRUE(engine::Scenes::Load("Other").Succeeded());
  RunFrames();
  engine::Application::SetPaused(true);
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  engine::Application::SetPaused(false);
  EXPECT_THAT(heard, ElementsAre("paused", "blur", "focus", "back"));
  EXPECT_EQ(ObjectsNamed("ApplicationEventBroadcaster"), 1);
}

TEST_F(ApplicationEventsTest, ASecondBroadcasterDestroysItsOwnObjectAndFailsWithItsPath) {
  Broadcaster* const first = Broadcaster::Instance();
  ASSERT_NE(first, nullptr);
  engine::Scenes::SetActive(engine::Scenes::CreateEmpty("Main"));
  engine::Object& services = engine::Object::Create("Services");
  engine::Object& host = engine::Object::Create("Broadcaster", &services);
  // Add does not throw. The failure of the second instance ends up in the log, and its object is
  // marked for destruction.
  Broadcaster& second = host.Add<Broadcaster>();

  const std::string message =
      "Singleton of type Pelko.Sdk.MediationMax.ApplicationEvents.ApplicationEventBroadcaster already exists. "
      "Destroying \"Main/Services/Broadcaster\"";
  EXPECT_THAT(log.Errors(), ElementsAre("Pelko.Sdk.MediationMax.SingletonAlreadyExistsException: " + message));
  EXPECT_TRUE(host.IsBeingDestroyed());
  try {
    // The object is only marked so far and goes away with the next frames, so the reference can
    // still be used. A direct call lets the exception through instead of logging it.
    second.Initialize();
    ADD_FAILURE() << "a second instance must not register";
  } catch (const SingletonAlreadyExistsException& failure) {
    EXPECT_EQ(failure.what(), message);
  }
  RunFrames();
  // Only the object that carried the duplicate is removed; its parent stays.
  EXPECT_EQ(engine::FindObject("Services")->Children().size(), 0u);
  EXPECT_EQ(Broadcaster::Instance(), first);

  int paused = 0;
  ApplicationEvents::ApplicationPaused().Subscribe(&listener, [&] { ++paused; });
  engine::Application::SetPaused(true);
  EXPECT_EQ(paused, 1) << "only the registered broadcaster raises the event";
}

TEST_F(ApplicationEventsTest, AfterTheQuitNoInstanceIsGivenOutNorMade) {
  Broadcaster* const broadcaster = Broadcaster::Instance();
  ASSERT_NE(broadcaster, nullptr);
  bool quitting = false;
  // Starts out non-null, so a null afterwards proves that the handler ran and was refused an
  // instance.
  Broadcaster* askedDuringQuit = Broadcaster::Instance();
  ApplicationEvents::ApplicationQuit().Subscribe(&listener, [&] {
    quitting = HostObject::IsAppQuitting();
    askedDuringQuit = Broadcaster::Instance();
  });
  ReportQuit();
  EXPECT_TRUE(quitting);
  EXPECT_EQ(askedDuringQuit, nullptr);

  // With the old object gone, a request would normally make a new one. After the quit it has to
  // return null and leave the scenes as they are.
  broadcaster->GetObject().Destroy();
  RunFrames();
  EXPECT_EQ(Broadcaster::Instance(), nullptr);
  EXPECT_EQ(ObjectsNamed("ApplicationEventBroadcaster"), 0);
}

TEST(OneHostObject, TheNextAppStartsAnewAfterAQuit) {
  struct App : EngineTest {
    App() { sdk::ads::RegisterAdsTypes(); }
    // TestBody is pure virtual in the test base class, so it needs a body before App can be
    // created as a plain local object.
    void TestBody() override {}
  };
  {
    // The inner block ends the first app before the second begins, which is when the quitting
    // state has to be cleared.
    App first;
    ASSERT_NE(Broadcaster::Instance(), nullptr);
    engine::Application::OnQuit().Raise();
    EXPECT_TRUE(HostObject::IsAppQuitting());
  }
  App second;
  EXPECT_FALSE(HostObject::IsAppQuitting());
  EXPECT_NE(Broadcaster::Instance(), nullptr);
}

TEST_F(ApplicationEventsTest, TheGameClockLeavesOutTimeInTheBackground) {
  GameClock::Init();
  // Calling Init again must not count a pause twice: the totals below hold as if it had been
  // called once.
  GameClock::Init();
  time->Advance(100);
  EXPECT_FLOAT_EQ(GameClock::UnpausedUnscaledTime(), 100) << "without a pause it is the real time";
  engine::Application::SetPaused(true);
  time->Advance(30);
  engine::Application::SetPaused(false);
  time->Advance(70);
  engine::Application::SetPaused(true);
  time->Advance(5);
  engine::Application::SetPaused(false);
  EXPECT_DOUBLE_EQ(GameClock::BackgroundTime(), 35);
  time->Advance(10);
  // In all 100 + 30 + 70 + 5 + 10 = 215 seconds have passed, of which 30 + 5 = 35 were in the
  // background, which leaves 180.
  EXPECT_FLOAT_EQ(GameClock::UnpausedUnscaledTime(), 180);
}

TEST_F(ApplicationEventsTest, AReturnWithoutAnEarlierPauseAddsNothing) {
  GameClock::HandleApplicationPause(false);
  EXPECT_EQ(GameClock::BackgroundTime(), 0) << "the return that the engine reports at start";

  time->Advance(100);
  GameClock::HandleApplicationPause(true);
  // The time source is swapped between pause and return, so the return seems to come before the
  // pause. The negative span must add nothing, or the unpaused time would run ahead of the real
  // one.
  engine::Clock::SetSource(std::make_shared<engine::SimulatedTime>(engine::DateTime(2026, 1, 5, 10)));
  GameClock::HandleApplicationPause(false);
  EXPECT_EQ(GameClock::BackgroundTime(), 0) << "a clock that went back";
  engine::Clock::SetSource(time);
}

class RecordingLogger final : public sdk::ILogger {
 public:
  void Log(sdk::LogLevel level, std::string_view message, const engine::Tracked*,
           std::exception_ptr exception) override {
    ASSERT_EQ(level, sdk::LogLevel::Error);
    try {
      // An exception pointer can be read only by rethrowing it. Its text is kept in place of the
      // message, and anything that is not a std::exception becomes "unknown".
      if (exception) std::rethrow_exception(exception);
      errors.emplace_back(message);
    } catch (const std::exception& failure) {
      errors.emplace_back(failure.what());
    } catch (...) {
      errors.emplace_back("unknown");
    }
  }
  std::vector<std::string> errors;
};

TEST(EventSafeInvoker, AFailingHandlerIsLoggedOnceAndSkipsTheLaterOnes) {
  using sdk::ads::EventSafeInvoker;
  RecordingLogger logger;
  engine::Tracked owner;
  std::vector<std::string> ran;

  engine::Event<std::string, int> event;
  // An event without handlers is a valid call and logs nothing.
  EventSafeInvoker::SafeInvoke(event, "none", 0, logger);
  EXPECT_TRUE(logger.errors.empty());

  event.Subscribe(&owner, [&](const std::string& text, int) { ran.push_back("first " + text); });
  event.Subscribe(&owner, [&] { throw std::runtime_error("second failed"); });
  event.Subscribe(&owner, [&] { ran.push_back("third"); });
  EventSafeInvoker::SafeInvoke(event, "call", 1, logger);
  // The handlers run in order of subscription, and the throw of the second ends the round, so
  // "third" is missing.
  EXPECT_THAT(ran, ElementsAre("first call"));
  EXPECT_THAT(logger.errors, ElementsAre("second failed"));

  engine::Event<> plain;
  plain.Subscribe(&owner, [] { throw 7; });
  EventSafeInvoker::SafeInvoke(plain, logger);
  EXPECT_THAT(logger.errors, ElementsAre("second failed", "unknown")) << "whatever is thrown";
}

}  // namespace
}  // namespace tests
