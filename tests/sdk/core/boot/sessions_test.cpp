/*
 * Checks how sessions are counted, timed and reported while the app pauses, resumes, quits or
 * loses its network. Play time is simulated with `time->Advance`, absences and clock corrections
 * with `ShiftCalendar`, and the reported events are then read from `analytics`. The session number
 * and play time are also checked in the preferences, where they outlast a run.
 */
#include "engine/core/application.h"
#include "sdk/core/sessions/analytics_helper.h"
#include "tests/sdk/core/boot/boot_fixture.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sessions : public tests::BootFixture {
 protected:
  /// What is reported after so many seconds in the background.
  tests::Lines AfterAbsence(double seconds) {
    // The calendar moves between pause and resume, so the shift counts as absence and not as play.
    // `Take()` hands over each event once, so one call does not see what an earlier one returned.
    engine::Application::SetPaused(true);
    engine::Clock::ShiftCalendar(engine::TimeSpan::FromSeconds(seconds));
    engine::Application::SetPaused(false);
    return analytics->Take();
  }
};

TEST_F(Sessions, BeginAnewOnlyAfterMoreThanTenMinutesAway) {
  BootQuietly();
  // Exactly 600 s is still the same session; the limit has to be exceeded.
  for (const double seconds : {0, 300, 600}) EXPECT_THAT(AfterAbsence(seconds), IsEmpty()) << seconds;
  // These 42 s are the whole session length reported below, since the short absences do not count
  // as play. Offline time is in minutes: 660 / 60 = 11.0.
  time->Advance(42);
  EXPECT_THAT(AfterAbsence(660), ElementsAre(R"(session_played {"session_number":1,"session_length":42})",
                                             R"(session_started {"session_number":2,"offline_time":11.0})"));
  // Away on a clock set back: the game's time stands until the device has caught up.
  EXPECT_THAT(AfterAbsence(-5000), IsEmpty());
  // The clock is now -5000 + 4400 = -600 s, still behind. The next 1260 s bring it 660 s past the
  // old point, reported as 11.0 minutes.
  EXPECT_THAT(AfterAbsence(4400), IsEmpty());
  EXPECT_THAT(AfterAbsence(1260), testing::ElementsAre(testing::StartsWith("session_played"),
                                                       R"(session_started {"session_number":3,"offline_time":11.0})"));
}

TEST_F(Sessions, LastNoLessThanNothingWhenTheClockIsSetBackWhileTheyRun) {
  BootQuietly();
  time->Advance(10);
  // 10 s of play less an hour would be negative, so the length is reported as 0.
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromHours(-1));
  // Away 4,200 s on a clock set back an hour: the game's clock, which stood meanwhile, moved on ten minutes.
  EXPECT_THAT(AfterAbsence(4200),
              ElementsAre(R"(session_played {"session_number":1,"session_length":0})",
                          testing::StartsWith(R"(session_started {"session_number":2,"offline_time":10.)")));
}

TEST_F(Sessions, ReportAnInitializationThatTheClockSetBackWouldEndBeforeItsStartAsTakingNoTime) {
  // Being offline holds initialization open, which lets the clock be set back between its start
  // and its end.
  desktop->SetOnline(false);
  AnalyticsHelper::BeforeSceneLoad();
  BootQuietly();
  time->Advance(10);
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromHours(-1));
  desktop->SetOnline(true);
  ASSERT_TRUE(RunUntil([&] { return bridge.IsInitialized(); }));
  EXPECT_THAT(analytics->Take(), testing::Contains(R"(pelko_korvel_initialized {"total_gameplay_seconds":0})"));
}

TEST_F(Sessions, AreCountedButNotReportedBeyondTheNinetyNinth) {
  // The boot makes this session 99. The first absence ends it and starts 100 unreported, the
  // second starts 101 and reports nothing, yet the stored number reaches 101.
  preferences.SetInt(Key("session_number"), 98);
  BootQuietly();
  EXPECT_THAT(AfterAbsence(700), ElementsAre(testing::StartsWith("session_played")));
  EXPECT_THAT(AfterAbsence(700), IsEmpty());
  EXPECT_EQ(preferences.GetInt(Key("session_number")), 101);
}

TEST_F(Sessions, AreNotCountedAgainWhenTheSdkInitializesAfterAResume) {
  desktop->SetOnline(false);
  BootQuietly();
  // Longer than ten minutes, but the resume precedes initialization, so the stored number must be
  // 1 and not 2.
  AfterAbsence(700);
  desktop->SetOnline(true);
  ASSERT_TRUE(RunUntil([&] { return bridge.IsInitialized(); }));
  EXPECT_EQ(preferences.GetInt(Key("session_number")), 1);
}

TEST_F(Sessions, KeepTheirPlayTimeWhenTheAppQuitsWithoutAPause) {
  BootQuietly();
  time->Advance(30);
  engine::Application::Quit();
  // Stored as text in whole seconds; 31 allows for a little running time besides the 30 s.
  EXPECT_THAT(preferences.GetString(Key("current_gameplay_seconds")), testing::AnyOf("30", "31"));
  EXPECT_TRUE(preferences.HasKey(Key("last_application_pause_timestamp")));
}

TEST_F(Sessions, WatchTheNetworkInOneLoopHoweverOftenTheyPause) {
  BootQuietly();
  // If each resume started a loop of its own, the single report expected below would come several
  // times.
  for (int i = 0; i < 3; ++i) {
    RunSeconds(2);
    AfterAbsence(1);
  }
  RunSeconds(9.9);
  EXPECT_THAT(analytics->Take(), IsEmpty());
  RunSeconds(10.5);
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(network_reachability {"reachability":"reachable"})"));

  desktop->SetOnline(false);
  RunSeconds(9);
  EXPECT_THAT(analytics->Take(), IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(network_reachability {"reachability":"unreachable"})"));
}

}  // namespace
}  // namespace sdk
