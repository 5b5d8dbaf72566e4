#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/ui/inspection.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/notifications/local_notifications_manager.h"
#include "platform/desktop/desktop_notifications.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/zones.h"

// What a player who wants free gems tries with the device's clock, one way at a time: set it back a day at a time,
// move it back and forth within a session, hop between the two ends of the span of zones, start before any time
// was kept, or at 1970, launch in an hour that the end of summer time repeats, claim across midnight. Each pays no
// more than the game's clock allows, the later of the device's and the latest time seen, and loses nothing.

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr DateTime kMenuDay{2026, 1, 5, 10, 40};
constexpr const char* kInstallDate = "dar.urezuzivod.oreroruzari.attribution_event_counter_install_date";

class ClockCaseTest : public tests::GameTest {
 protected:
  ClockCaseTest() {
    SetRemoteVariables(R"({"ENABLE_LOCAL_NOTIFICATIONS": true})");
    options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  }

  /// A player past the tutorial whose expeditions and missions are open.
  void WritePlayer() {
    WriteSave([](SaveContainer& save) {
      save.progression.bestChapterWave = {2, 1};
      save.progression.worldAttemptsDictionary.SetAttempt(0, 9);
      save.progression.firstLaunchDate = engine::Calendar::AtWall(kMenuDay);
    });
  }

  /// Quits whatever runs, and starts with the device's clock at a universal time, in a zone.
  void StartAt(DateTime utc, const engine::SimulatedTime::Zone& zone = {}) {
    driver.reset();
    options.zone = zone;
    options.date = utc + (zone ? zone(utc) : TimeSpan());
    Start();
    // A local time of an hour that the end of summer time repeats starts in its first pass: the clock moves on.
    if (const TimeSpan behind = utc - engine::Clock::UtcNow(); behind > TimeSpan::FromMinutes(30)) {
      Do(fmt::format("skip {}", behind.TotalHours()));
    }
    LocalNotificationsManager::AskForPermission();
  }

  /// Claims the daily reward if it is offered; true when it paid.
  bool ClaimDailyReward() {
    const int claimed = Progress().lastDailyRewardNumberClaimed;
    Do("tap DailyRewardButton\nwait 1");
    if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
    if (Can("tap CollectBoosters")) Do("wait 1");
    if (Can("tap DailyRewards/Panel/Close")) Do("wait 0.5");
    return Progress().lastDailyRewardNumberClaimed != claimed;
  }

  /// Claims the trip of a slot if it has ended, and launches it when none is out; true when one paid.
  bool ClaimAndLaunch(const std::string& slot, bool launch = true) {
    Do("tap ExpeditionsButton\nwait 1.2");
    const bool isPaid = Can(fmt::format("tap {}/Actions/Claim", slot));
    if (isPaid) {
      Do("wait 1");
      for (const char* button : {"ExpeditionReward/Panel/Content/Collect", "CollectBoosters"}) {
        if (Can(fmt::format("tap {}", button))) Do("wait 1");
      }
    }
    if (launch) Can(fmt::format("tap {}/Actions/Launch", slot));
    Do("wait 1.1\ntap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");
    return isPaid;
  }

  engine::Json Preferences() const {
    return engine::ParseJson(engine::ReadFile(data.Path() / "preferences.json").value_or("{}"))
        .value_or(engine::Json::object());
  }
  std::string Preference(const std::string& key) const {
    const engine::Json preferences = Preferences();
    return preferences.contains(key) && preferences[key].is_string() ? preferences[key].get<std::string>() : "";
  }
  /// The days since install that retention has counted, and sent its events for.
  int Retention() const {
    const std::string counts = Preference("dar.urezuzivod.oreroruzari.attribution_event_counter_data");
    return engine::ParseNumber<int>(counts.substr(0, counts.find('|'))).value_or(0);
  }
  static std::vector<std::string> MissionIds() {
    std::vector<std::string> ids;
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) ids.push_back(mission->Id);
    std::ranges::sort(ids);
    return ids;
  }
  /// The warnings that say a stored moment was mended, by the field that they name.
  std::vector<std::string> Mends(const std::vector<std::string>& fields) const {
    std::vector<std::string> mends;
    for (const std::string& line : log.Warnings()) {
      for (const std::string& field : fields) {
        if (line.find(field) != std::string::npos) mends.push_back(line);
      }
    }
    return mends;
  }
  /// The time left that the missions panel shows.
  std::optional<TimeSpan> MissionsTimeLeft() {
    Do("tap MissionsButton\nwait 1");
    std::optional<TimeSpan> shown;
    for (const auto& visible : engine::ui::VisibleTexts()) {
      int hours = 0, minutes = 0;
      const std::string text(visible.text);
      if (std::sscanf(text.c_str(), "Time left : %dh %dmin", &hours, &minutes) == 2) {
        shown = TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
      }
    }
    Do("tap DailyMissions/MissionsPopup/Panel/Close\nwait 0.5");
    return shown;
  }
};

// 1. The daily reward left at the latest time seen, then claimed on each of seven days before it: one reward, for
// the game's clock moved to no later date.
TEST_F(ClockCaseTest, DaysBeforeTheLatestTimeSeenPayOneDailyRewardInAll) {
  WritePlayer();
  StartAt(kMenuDay);
  const int gems = Progress().gems;
  int rewards = 0;
  for (int day = 1; day <= 7; ++day) {
    StartAt(DateTime(2025, 12, day, 10, 40));
    rewards += ClaimDailyReward();
  }
  StartAt(kMenuDay.AddMinutes(5));
  rewards += ClaimDailyReward();
  EXPECT_EQ(rewards, 1) << "gems from " << gems << " to " << Progress().gems;
}

// 2. The long trip launched, the clock moved 8.1 hours ahead, the trip claimed, the clock moved back, five times in
// one session: one trip, for the 8.1 hours that the game's clock moved.
TEST_F(ClockCaseTest, ATripLaunchedWithTheClockSetBackWaitsForTheGamesClock) {
  WritePlayer();
  StartAt(kMenuDay);
  int trips = 0;
  for (int round = 0; round < 5; ++round) {
    ClaimAndLaunch("LongExpedition");
    Do("skip 8.1\nwait 1");
    trips += ClaimAndLaunch("LongExpedition", /*launch=*/false);
    Do("skip -8.1\nwait 1");
  }
  EXPECT_EQ(trips, 1);
}

// 3. Starts a few seconds apart, in UTC-12 and UTC+14 in turn: one day of missions, no reset of the daily XP, nothing
// mended, and no retention day.
TEST_F(ClockCaseTest, HoppingBetweenTheEndsOfTheZonesAtOneInstantRenewsMendsAndCountsNothing) {
  WritePlayer();
  const DateTime installed = kMenuDay.AddHours(12);  // 10:40 at UTC-12
  StartAt(installed, tests::Fixed(-12));
  const std::string installDate = Preference(kInstallDate);
  std::vector<std::string> missions = MissionIds();
  int days = 1, resets = 0;
  for (int start = 1; start <= 8; ++start) {
    Progress().dailyXP = 40;
    SaveManager::Commit();
    Do("wait 0.5");
    StartAt(installed.AddSeconds(3 * start), tests::Fixed(start % 2 ? 14 : -12));
    days += MissionIds() != missions;
    resets += Progress().dailyXP == 0;
    missions = MissionIds();
  }
  EXPECT_EQ(days, 1) << "days of missions";
  EXPECT_EQ(resets, 0) << "resets of the daily XP and chests";
  EXPECT_EQ(Retention(), 0) << "retention days";
  EXPECT_EQ(Preference(kInstallDate), installDate);
  EXPECT_THAT(Mends({"todayMissionsDateTicks", "lastDateConnection", "install_date", "firstLaunchDate"}),
              testing::IsEmpty());
}

// 4. A data folder from before the latest time seen was kept, started with the clock years back: its own latest
// moment stands for the latest time seen, so nothing is mended, a trip launched then waits its eight hours of the
// game's clock, and retention counts no day that has not come.
class ClockBeforeTheLatestTimeSeenTest : public ClockCaseTest, public testing::WithParamInterface<DateTime> {};

TEST_P(ClockBeforeTheLatestTimeSeenTest, TheLatestMomentOfTheFilesStandsForIt) {
  WritePlayer();
  StartAt(kMenuDay);
  Do("pause\nresume\nwait 1");
  driver.reset();
  engine::Json preferences = Preferences();
  ASSERT_EQ(preferences.erase("LatestTimeSeen"), 1u);
  ASSERT_TRUE(engine::ReplaceFile(data.Path() / "preferences.json", preferences.dump()));
  const std::string installDate = Preference(kInstallDate);

  StartAt(GetParam());
  EXPECT_THAT(Mends({"firstLaunchDate", "lastRecordedTime", "todayMissionsDateTicks", "lastDateConnection",
                     "install_date", "timestamp"}),
              testing::IsEmpty());
  EXPECT_EQ(Preference(kInstallDate), installDate);
  EXPECT_FALSE(ClaimAndLaunch("LongExpedition"));

  StartAt(kMenuDay.AddMinutes(30));
  EXPECT_FALSE(ClaimAndLaunch("LongExpedition")) << "a trip paid half an hour after its launch";
  EXPECT_EQ(Retention(), 0) << "retention days";
}

INSTANTIATE_TEST_SUITE_P(ClockCaseTest, ClockBeforeTheLatestTimeSeenTest,
                         testing::Values(DateTime(2024, 1, 4, 10, 40), DateTime(1970, 1, 1)));

// 5. A new install whose first start has a clock before the build existed: that is no time, so the install counts
// from the first start whose clock is plausible.
class ClockImplausibleFirstStartTest : public ClockCaseTest, public testing::WithParamInterface<DateTime> {};

TEST_P(ClockImplausibleFirstStartTest, RetentionCountsFromTheFirstPlausibleStart) {
  StartAt(GetParam());
  Do("wait 2");
  StartAt(kMenuDay);
  Do("wait 2");
  EXPECT_EQ(Retention(), 0) << "retention days on the install's first plausible day";
  EXPECT_GE(Progress().firstLaunchDate.Date(), DateTime(2025, 1, 1)) << Progress().firstLaunchDate.ToIso();
}

INSTANTIATE_TEST_SUITE_P(ClockCaseTest, ClockImplausibleFirstStartTest,
                         testing::Values(DateTime(1970, 1, 1), DateTime(1999, 6, 1)));

// 6. A 30-minute trip launched in the second pass of an hour that the end of summer time repeats is read as
// launched then, not an hour earlier: none ends within 40 seconds.
struct RepeatedHour {
  const char* name;
  /// In universal time.
  DateTime secondPass;
  engine::TimeSpan (*zone)(DateTime);
};

void PrintTo(const RepeatedHour& hour, std::ostream* out) { *out << hour.name; }

class ClockRepeatedHourTest : public ClockCaseTest, public testing::WithParamInterface<RepeatedHour> {};

TEST_P(ClockRepeatedHourTest, ATripLaunchedInTheSecondPassWaitsItsLength) {
  WritePlayer();
  StartAt(GetParam().secondPass.AddDays(-1));
  StartAt(GetParam().secondPass, GetParam().zone);
  ASSERT_LT(engine::Clock::UtcNow() - GetParam().secondPass, TimeSpan::FromSeconds(5));
  int trips = 0;
  for (int round = 0; round < 8; ++round) {
    trips += ClaimAndLaunch("ShortExpedition");
    Do("wait 2");
  }
  EXPECT_EQ(trips, 0) << "30-minute trips paid within 40 seconds in " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    ClockCaseTest, ClockRepeatedHourTest,
    testing::Values(RepeatedHour{"Berlin, 02:10 the second time", {2026, 10, 25, 1, 10}, tests::Berlin},
                    RepeatedHour{"New York, 01:10 EST", {2026, 11, 1, 6, 10}, tests::NewYork}),
    [](const auto& info) { return info.index == 0 ? "Berlin" : "NewYork"; });

// A day that a change of summer time lengthens to 25 hours or shortens to 23 ends at its own midnight, not a day of
// the offset that it began with after its start: a day of missions and a daily reward of its first hour come again
// only then, and then.
struct DayOfChange {
  const char* name;
  /// In universal time: the midnights that begin and end the day.
  DateTime dayStart, dayEnd;
  engine::TimeSpan (*zone)(DateTime);
};

void PrintTo(const DayOfChange& day, std::ostream* out) { *out << day.name; }

class ClockDayOfChangeTest : public ClockCaseTest, public testing::WithParamInterface<DayOfChange> {};

TEST_P(ClockDayOfChangeTest, TheDayEndsAtItsMidnight) {
  WritePlayer();
  StartAt(GetParam().dayStart.AddMinutes(30), GetParam().zone);
  EXPECT_TRUE(ClaimDailyReward());
  const std::vector<std::string> missions = MissionIds();
  StartAt(GetParam().dayEnd.AddMinutes(-30), GetParam().zone);
  EXPECT_EQ(MissionIds(), missions) << "a new day of missions at " << tests::DeviceLocal().ToIso();
  EXPECT_FALSE(ClaimDailyReward()) << "a daily reward at " << tests::DeviceLocal().ToIso();
  StartAt(GetParam().dayEnd.AddMinutes(1), GetParam().zone);
  EXPECT_NE(MissionIds(), missions) << "no new day of missions at " << tests::DeviceLocal().ToIso();
  EXPECT_TRUE(ClaimDailyReward()) << "no daily reward at " << tests::DeviceLocal().ToIso();
}

constexpr DayOfChange kDaysOfChange[] = {
    {"BerlinLong", {2026, 10, 24, 22}, {2026, 10, 25, 23}, tests::Berlin},
    {"NewYorkLong", {2026, 11, 1, 4}, {2026, 11, 2, 5}, tests::NewYork},
    {"NewYorkShort", {2026, 3, 8, 5}, {2026, 3, 9, 4}, tests::NewYork},
};

INSTANTIATE_TEST_SUITE_P(ClockCaseTest, ClockDayOfChangeTest, testing::ValuesIn(kDaysOfChange),
                         [](const auto& info) { return std::string(info.param.name); });

// 7. The daily reward offered at 23:59:52 and claimed 15 seconds later is that date's, so the next date's is due.
TEST_F(ClockCaseTest, ARewardOfferedBeforeMidnightAndClaimedAfterItKeepsTheNextDatesReward) {
  WritePlayer();
  StartAt(DateTime(2026, 1, 4, 23, 59, 52));
  Do("wait 12");
  EXPECT_TRUE(ClaimDailyReward());
  EXPECT_GE(tests::DeviceLocal(), DateTime(2026, 1, 5)) << "claimed after midnight";
  StartAt(kMenuDay);
  EXPECT_TRUE(ClaimDailyReward()) << "the reward of 2026-01-05";
}

// A reward that one start found due and left is not offered by a start in a zone where the date of the last claim
// has not changed yet, however the day's number stands in the save; it is when that date has changed there too.
TEST_F(ClockCaseTest, ARewardLeftInAZoneWhoseDateHasChangedWaitsInAZoneWhoseDateHasNot) {
  WritePlayer();
  StartAt(DateTime(2026, 1, 5, 22, 59, 40), tests::Fixed(1));
  EXPECT_TRUE(ClaimDailyReward()) << "at 23:59:40 on 01-05 at UTC+1";
  StartAt(DateTime(2026, 1, 5, 23, 0, 30), tests::Fixed(1));
  EXPECT_TRUE(Can("tap DailyRewardButton")) << "due at 00:00:30 on 01-06, and left";
  StartAt(DateTime(2026, 1, 5, 23, 1), tests::Fixed(14));
  EXPECT_FALSE(ClaimDailyReward()) << "at 13:01 on 01-06 at UTC+14, the date of the claim there";
  StartAt(DateTime(2026, 1, 6, 10, 0, 30), tests::Fixed(14));
  EXPECT_TRUE(ClaimDailyReward()) << "at 00:00:30 on 01-07 at UTC+14";
}

// 8. Starts just after midnight at UTC+14 and then at UTC-12, two hours later, every day for four days: a reward and
// a VIP gift a day, as a player who stays in one zone has.
TEST_F(ClockCaseTest, HoppingZonesAtMidnightsPaysOnceADay) {
  data.Write("store.json", R"({"zar.uvevarozid.studio.boltrush.m_sub": "2099-01-01T00:00:00"})");
  WritePlayer();
  int rewards = 0, gifts = 0;
  for (int day = 0; day < 4; ++day) {
    for (const auto& [midnight, offset] : {std::pair{10, 14.0}, std::pair{12, -12.0}}) {
      StartAt(DateTime(2026, 1, 5 + day, midnight, 0, 30), tests::Fixed(offset));
      gifts += Can("tap VipGift/Panel/Content/Collect");
      Do("wait 1");
      rewards += ClaimDailyReward();
    }
  }
  EXPECT_EQ(rewards, 4) << "daily rewards in four days";
  EXPECT_EQ(gifts, 4) << "VIP gifts in four days";
}

// 9. A trip launched with the clock a day ahead rings when it ends by the game's clock; and with the clock set back
// in the menu, the missions panel counts down to the next midnight of the game's clock.
TEST_F(ClockCaseTest, TheTripsNotificationRingsAtItsEnd) {
  WritePlayer();
  StartAt(kMenuDay);
  StartAt(kMenuDay.AddDays(1));
  ClaimAndLaunch("LongExpedition");
  StartAt(kMenuDay.AddMinutes(30));
  Do("pause");
  std::vector<DateTime> rings;
  for (const platform::Notification& notification :
       dynamic_cast<platform::desktop::DesktopNotifications&>(platform::GetNotifications()).Scheduled()) {
    if (notification.title.starts_with("Your expedition")) rings.push_back(notification.fireTime);
  }
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_LE(rings[0] - kMenuDay.AddDays(1).AddHours(8), TimeSpan::FromMinutes(1));
  EXPECT_GE(rings[0] - kMenuDay.AddDays(1).AddHours(8), TimeSpan::FromMinutes(-1));
}

TEST_F(ClockCaseTest, TheMissionsPanelCountsDownToTheNextMidnightOfTheGamesClock) {
  WritePlayer();
  StartAt(kMenuDay);
  Do("skip -50\nwait 2");
  for (int day = 0; day < 2; ++day) {
    const std::optional<TimeSpan> shown = MissionsTimeLeft();
    ASSERT_TRUE(shown.has_value());
    // The game's clock stands at 10:40 and some seconds: 13 h 19 min to its next midnight.
    EXPECT_EQ(*shown, TimeSpan::FromHours(13) + TimeSpan::FromMinutes(19)) << "after a skip of -50 h";
    Do("skip 24\nwait 2");
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The offset of a named zone of the system's zone rules at a universal time.
TimeSpan SystemOffset(const char* name, DateTime utc) {
  const char* before = std::getenv("TZ");
  const std::string kept = before ? before : "";
  setenv("TZ", name, 1);
  tzset();
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  if (before) {
    setenv("TZ", kept.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// The zones that the replays and the calendar walk simulate keep the system's rules around every change of summer
// time, from 2007, when New York's rules became today's, to 2089.
TEST(SimulatedZoneTest, KeepTheSystemsRulesAroundEveryChangeOfSummerTime) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no zone rules on this system";
  struct Zone {
    const char* name;
    engine::SimulatedTime::Zone offset;
  };
  for (const Zone& zone : {Zone{"Europe/Berlin", tests::Berlin}, Zone{"America/New_York", tests::NewYork},
                           Zone{"Etc/GMT+12", tests::Fixed(-12)}, Zone{"Etc/GMT-14", tests::Fixed(14)}}) {
    for (int year = 2007; year < 2090; ++year) {
      for (const DateTime change : {tests::Sunday(year, 3, -1).AddHours(1), tests::Sunday(year, 10, -1).AddHours(1),
                                    tests::Sunday(year, 3, 2).AddHours(7), tests::Sunday(year, 11, 1).AddHours(6)}) {
        for (const double minutes : {-61.0, -1.0, 0.0, 1.0, 61.0}) {
          const DateTime utc = change.AddMinutes(minutes);
          ASSERT_EQ(zone.offset(utc), SystemOffset(zone.name, utc)) << zone.name << " at " << utc.ToIso() << "Z";
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
