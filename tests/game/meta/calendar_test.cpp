#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/run/save/save_manager.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/notifications.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using engine::Calendar;
using engine::DateTime;
using engine::TimeSpan;

constexpr DateTime kFirstDay{2026, 1, 5, 10};
constexpr TimeSpan kLongTrip = TimeSpan::FromHours(8);

/// The last Sunday of a month, or the `count`th from its start.
DateTime Sunday(int year, int month, int count) {
  DateTime day = count > 0 ? DateTime(year, month, 1) : DateTime(year, month + 1, 1).AddDays(-1);
  while (day.DayOfWeek() != 0) day = day.AddDays(count > 0 ? 1 : -1);
  return count > 1 ? day.AddDays(7 * (count - 1)) : day;
}

/// Zones with and without daylight saving, by their rules since 2007, for a simulated clock.
TimeSpan Berlin(DateTime utc) {
  const int year = utc.Year();
  const bool summer = utc >= Sunday(year, 3, -1).AddHours(1) && utc < Sunday(year, 10, -1).AddHours(1);
  return TimeSpan::FromHours(summer ? 2 : 1);
}

TimeSpan NewYork(DateTime utc) {
  const int year = utc.Year();
  const bool summer = utc >= Sunday(year, 3, 2).AddHours(7) && utc < Sunday(year, 11, 1).AddHours(6);
  return TimeSpan::FromHours(summer ? -4 : -5);
}

/// One player whose device clock goes back and forth, a launch at each setting.
class CalendarWalkTest : public tests::GameTest {
 protected:
  CalendarWalkTest() {
    options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
    SetRemoteVariables(R"({"RV_COMEBACK_TOKENS": true})");
    // A subscription that lasts the whole walk.
    data.Write("store.json", R"({"zar.uvevarozid.studio.boltrush.m_sub": "2099-01-01T00:00:00"})");
    WriteSave([](SaveContainer& save) {
      save.progression.bestChapterWave = {2, 1};
      save.progression.worldAttemptsDictionary.SetAttempt(0, 9);
      // Installed with the clock a year ahead.
      save.progression.firstLaunchDate = Calendar::AtWall(kFirstDay.AddDays(365));
    });
  }

  /// What one launch paid.
  struct Step {
    bool dailyReward = false, vipGift = false, comebackChest = false, missionsRenewed = false, tripEnded = false;
  };

  /// Starts at `clock`, takes whatever is offered, checks the timers, and sends the long expedition out if it is in.
  Step LaunchAt(DateTime clock) {
    const std::vector<std::string> missionsBefore = driver ? MissionIds() : std::vector<std::string>();
    options.date = clock;
    Start();
    Step step;
    EXPECT_LE(Progress().firstLaunchDate.Wall(), clock) << "the game was installed no later than today";
    step.vipGift = Purchases().lastVIPDailyClaimed != vipPaid;
    vipPaid = Purchases().lastVIPDailyClaimed;
    if (Can("tap VipGift/Panel/Content/Collect")) Do("wait 1");
    const int tokens = Progress().tokenDamage;
    if (Can("tap IdleReward/Panel/Content/Accept")) Do("wait 1");

    step.comebackChest = Progress().tokenDamage > tokens;

    step.missionsRenewed = MissionIds() != missionsBefore;
    EXPECT_EQ(step.missionsRenewed,
              std::ranges::none_of(std::span(Progress().dailyChestClaimed).first(3), std::identity()))
        << "the chests open again exactly with a new day of missions";
    const TimeSpan untilTomorrow = DailyMissionManager::Instance()->TimeUntilTomorrow();
    EXPECT_GT(untilTomorrow, TimeSpan());
    EXPECT_LE(untilTomorrow, TimeSpan::FromDays(1));
    Do("tap MissionsButton\nwait 1");
    EXPECT_TRUE(Shows(fmt::format("Time left : {:02}h {:02}min", untilTomorrow.Hours(), untilTomorrow.Minutes())));
    Do("tap DailyMissions/MissionsPopup/Panel/Close\nwait 0.5");
    // As if the day's missions had been played: their chests are paid.
    Progress().dailyChestClaimed.fill(true);
    SaveManager::Commit();

    Do("tap ExpeditionsButton\nwait 1.2");
    for (const TimeSpan left : ExpeditionManager::Instance()->GetExpeditionsRemainingTime()) {
      EXPECT_GT(left, TimeSpan());
      EXPECT_LE(left, kLongTrip);
    }
    if (Can("tap LongExpedition/Actions/Claim")) {
      step.tripEnded = true;
      Do("wait 1");
      for (const char* button : {"ExpeditionReward/Panel/Content/Collect", "CollectBoosters"}) {
        if (Can(fmt::format("tap {}", button))) Do("wait 1");
      }
    }
    if (!Progress().expeditionDatas[2].expeditionLaunched) Do("tap LongExpedition/Actions/Launch\nwait 1.1");
    Do("tap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");

    const engine::LocalTime claimBefore = Progress().lastClaimDate;
    Do("tap DailyRewardButton\nwait 1");
    if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
    step.dailyReward = Progress().lastClaimDate != claimBefore;
    return step;
  }

  engine::LocalTime vipPaid;

  static std::vector<std::string> MissionIds() {
    std::vector<std::string> ids;
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) ids.push_back(mission->Id);
    std::ranges::sort(ids);
    return ids;
  }
};

TEST_F(CalendarWalkTest, BackAndForthOverTwoWeeksAndAYearAheadPaysNoDayTwiceAndLosesNothing) {
  // Days after the first, each at 10:00: two weeks back and forth, then a year ahead, and right again.
  const std::vector<int> days = {0, 1, 0, 2, 1, 3, 1, 4, 5, 3, 6, 7, 5, 8, 9, 10, 8, 11, 12, 13, 14, 379, 14, 15, 16};
  DateTime latest, missionsMade, tripOut;
  for (std::size_t index = 0; index < days.size(); ++index) {
    const DateTime clock = kFirstDay.AddDays(days[index]);
    SCOPED_TRACE(clock.ToIso());
    const Step step = LaunchAt(clock);

    // A once-a-day grant comes on a date after every one seen so far, and only then: so never twice on one date.
    // After the year ahead that is a year's wait.
    const bool isLatestDate = clock.Date() > latest.Date();
    EXPECT_EQ(step.dailyReward, isLatestDate);
    EXPECT_EQ(step.vipGift, isLatestDate);
    // The comeback chest: only more than six hours after the latest time seen.
    EXPECT_EQ(step.comebackChest, index > 0 && clock - latest > TimeSpan::FromHours(6));
    // The missions are never renewed by setting the clock back, and always on a later date than their own: after
    // the year ahead, that day's missions stay until the calendar passes it.
    EXPECT_EQ(step.missionsRenewed, index == 0 || clock.Date() > missionsMade.Date());
    if (step.missionsRenewed) missionsMade = clock;
    // The trip ends its length after it set out, and waits while the clock stands before that.
    if (index > 0) {
      EXPECT_EQ(step.tripEnded, clock - tripOut >= kLongTrip);
    }
    if (index == 0 || step.tripEnded) tripOut = clock;

    latest = std::max(latest, clock);
  }
}

TEST_F(CalendarWalkTest, MomentsLaterThanAnyTheGameHasSeenAreMendedToNowOnceAndWaitForNothing) {
  WriteSave([](SaveContainer& save) {
    save.progression.onboardingStep = 19;
    save.progression.worldAttemptsDictionary.SetAttempt(0, 9);
    save.progression.expeditionDatas[2] = {true, Calendar::AtWall(DateTime(2100, 1, 1))};
    save.progression.lastClaimDate = {engine::Instant::Max(), {}};
    save.progression.firstLaunchDate = Calendar::AtWall(kFirstDay.AddDays(365));
  });
  data.Write("preferences.json", R"({"LatestTimeSeen": "2026-01-06T00:00:00Z"})");
  options.date = kFirstDay;
  Start();
  const auto mends = [this](std::string_view field) {
    return std::ranges::count_if(log.Warnings(), [field](const std::string& line) {
      return line.find(field) != std::string::npos && line.find("after the latest time seen") != std::string::npos;
    });
  };
  for (const char* field : {"progression.expeditionDatas[2].startTime is 2100-01-01T00:00:00",
                            "progression.lastClaimDate", "progression.firstLaunchDate is 2027-01-05T10:00:00"}) {
    EXPECT_EQ(mends(field), 1) << field;
  }
  EXPECT_TRUE(Progress().expeditionDatas[2].expeditionLaunched);
  // The game's clock stands at the latest time seen, the 6th's midnight, while the device reads the 5th.
  const engine::Instant latest = engine::Instant::FromUtc({2026, 1, 6});
  EXPECT_LE(latest + kLongTrip - Progress().expeditionDatas[2].startTime.At(), kLongTrip)
      << "it ends its length after now";
  EXPECT_EQ(Progress().firstLaunchDate.At(), latest);
  Do("wait 2\nquit");
  Start();
  EXPECT_EQ(mends(""), 3) << "a mended moment is no damage the next time";
}

/// The random walk's zones: without an offset, the two of daylight saving above, and two far from universal time.
const std::array<std::pair<const char*, engine::SimulatedTime::Zone>, 5> kZones = {{
    {"UTC", {}},
    {"Berlin", Berlin},
    {"New York", NewYork},
    {"Tokyo", [](DateTime) { return TimeSpan::FromHours(9); }},
    {"Honolulu", [](DateTime) { return TimeSpan::FromHours(-10); }},
}};

/// A number from the environment, for the long walk of the deep check.
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const std::optional<int> value = text ? engine::ParseNumber<int>(text) : std::nullopt;
  return value.value_or(fallback);
}

/// A player who walks the clock at random, back and forth by minutes to years, across midnight, time zones and
/// daylight saving, launching the game at each step and quitting or being killed, and who takes whatever is offered.
/// What each launch pays is held against what the dates and lengths allow, up to the latest time seen, and what was
/// earned before against what the launch still has.
class CalendarRandomWalkTest : public CalendarWalkTest {
 protected:
  /// What the files hold between two launches.
  struct Stored {
    engine::Json preferences;
    SaveContainer save;
  };

  Stored Read() const {
    Stored stored;
    stored.preferences = engine::ParseJson(engine::ReadFile(data.Path() / "preferences.json").value_or("{}"))
                             .value_or(engine::Json::object());
    if (auto save = SaveContainer::Load(data.Path() / SaveManager::filename)) stored.save = std::move(*save);
    return stored;
  }

  static std::string Text(const Stored& stored, const std::string& key) {
    const auto found = stored.preferences.find(key);
    return found != stored.preferences.end() && found->is_string() ? found->get<std::string>() : std::string();
  }

  static DateTime MissionsDate(const Stored& stored) {
    const auto record = engine::ParseJson(Text(stored, "DailyMissionsSave"));
    return record ? DateTime::FromTicks(record->value("todayMissionsDateTicks", std::int64_t{0})) : DateTime();
  }

  static engine::Json TrackedDatas(const Stored& stored) {
    return engine::ParseJson(Text(stored, "Studio.TrackedDatas")).value_or(engine::Json::object());
  }

  /// A kill between two frames: the files stay as the last commit left them.
  void Kill() {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
      if (entry.is_regular_file()) files.emplace_back(entry.path(), engine::ReadFile(entry.path()).value_or(""));
    }
    driver.reset();
    std::filesystem::remove_all(data.Path());
    for (const auto& [path, bytes] : files) {
      std::filesystem::create_directories(path.parent_path());
      ASSERT_TRUE(engine::ReplaceFile(path, bytes));
    }
  }

  static std::vector<std::pair<std::string, bool>> MissionClaims() {
    std::vector<std::pair<std::string, bool>> claims;
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) {
      claims.emplace_back(mission->Id, mission->HasBeenClaimed());
    }
    std::ranges::sort(claims);
    return claims;
  }

  /// The local date of an instant in the zone of the clock.
  static DateTime LocalDate(DateTime utc) { return (utc + engine::Clock::UtcOffset(utc)).Date(); }

  /// Whether a local time of the zone is the second of two that an hour repeated by the end of summer time gives.
  static bool IsRepeated(DateTime utc) {
    return engine::Calendar::FromWall(utc + engine::Clock::UtcOffset(utc)).Utc() != utc;
  }

  /// The device's local time.
  static DateTime DeviceLocal() { return engine::Clock::UtcNow() + engine::Clock::UtcOffset(engine::Clock::UtcNow()); }

  /// The whole calendar days between two wall dates; none when the second is earlier.
  static int DaysBetween(DateTime from, DateTime to) { return std::max((to.Date() - from.Date()).Days(), 0); }

  void Walk(int steps, unsigned seed) {
    std::mt19937 random(seed);
    const auto chance = [&random](double p) { return std::uniform_real_distribution<double>()(random) < p; };
    const auto pick = [&random](auto low, auto high) {
      return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    constexpr std::array<std::int64_t, 4> kUnits = {60, 3600, 86400, 365 * 86400};
    constexpr TimeSpan kMargin = TimeSpan::FromSeconds(10);

    DateTime clock = kFirstDay;  // universal time
    std::size_t zone = 0;
    // The model: what the dates and lengths allow.
    DateTime dailyPaid, vipPaid, chestPaid, tripOut, latestSeen, install;
    bool isTripOut = false;
    int retention = 0;
    std::vector<std::pair<std::string, bool>> claims;

    for (int index = 0; index < steps; ++index) {
      if (index > 0) {
        // Minutes to years, back and forth; now and then to just before a midnight or a change of summer time.
        const std::int64_t unit = kUnits[pick(0, chance(0.9) ? 2 : 3)];
        clock = clock + TimeSpan::FromSeconds(static_cast<double>(pick(1, unit == kUnits[3] ? 3 : 40) * unit) *
                                              (chance(0.45) ? -1 : 1));
        if (chance(0.15)) clock = clock.Date().AddDays(1).AddMinutes(-static_cast<double>(pick(1, 3)));
        if (chance(0.1)) clock = Sunday(clock.Year(), 10, -1).AddMinutes(static_cast<double>(pick(-30, 90)));
        if (chance(0.1)) clock = Sunday(clock.Year(), 3, 2).AddHours(7).AddMinutes(static_cast<double>(pick(-90, 30)));
        clock = std::clamp(clock, DateTime(2000, 1, 1), DateTime(2090, 1, 1));
        if (chance(0.3)) zone = static_cast<std::size_t>(pick(0, kZones.size() - 1));
      }
      // The save's times are read in the zone of the launch, as the game reads them.
      engine::Clock::SetSource(std::make_shared<engine::SimulatedTime>(clock, kZones[zone].second));
      const Stored before = Read();
      const DateTime seenBefore = DateTime::ParseIso(Text(before, "LatestTimeSeen")).value_or(DateTime());
      options.zone = kZones[zone].second;
      options.date = clock + (options.zone ? options.zone(clock) : TimeSpan());
      Start();
      const DateTime now = engine::Clock::UtcNow(), today = DeviceLocal().Date();
      SCOPED_TRACE(fmt::format("step {} at {} in {}", index, DeviceLocal().ToIso(), kZones[zone].first));
      const auto damaged = [&](DateTime local) {
        return engine::Calendar::FromWall(local).Utc() > std::max(seenBefore, now);
      };

      // Retention: the install date, once stored, stays; the count of days is that of the latest date seen since.
      const std::string installText = Text(Read(), "dar.urezuzivod.oreroruzari.attribution_event_counter_install_date");
      const DateTime installed = DateTime::ParseIso(installText).value_or(DateTime());
      if (index == 0) install = installed;
      EXPECT_EQ(installed, install) << "the install date stays";
      retention = std::max(retention, DaysBetween(install, today));
      const std::string counts = Text(Read(), "dar.urezuzivod.oreroruzari.attribution_event_counter_data");
      EXPECT_EQ(counts.empty() ? "0" : counts.substr(0, counts.find('|')), std::to_string(retention))
          << "the days since install";
      EXPECT_LE(DaysBetween(Progress().firstLaunchDate.Wall(), today), retention + 1);

      // The day's session count goes on until a date after the last connection's.
      const engine::Json trackedBefore = TrackedDatas(before), trackedNow = TrackedDatas(Read());
      if (index > 0) {
        const DateTime lastConnection =
            DateTime::FromTicks(trackedBefore["lastDateConnection"].value("longTimeTicks", std::int64_t{0}));
        const int sessions = trackedBefore.value("totalDailySession", 0);
        const bool isNewDay = !damaged(lastConnection) && today > lastConnection.Date();
        EXPECT_EQ(trackedNow.value("totalDailySession", -1), isNewDay ? 0 : sessions + 1);
      }

      // Missions, daily XP and chests: renewed on a date after the set's own only, and kept whole until then.
      const DateTime made = MissionsDate(before);
      // The chests were all paid at the end of each step, and a new day closes them.
      const bool isRenewalDue = index == 0 || (!damaged(made) && today > made.Date());
      const bool isRenewed = std::ranges::none_of(Progress().dailyChestClaimed, std::identity());
      EXPECT_EQ(isRenewed, isRenewalDue) << "the day of missions of " << made.ToIso();
      if (!isRenewalDue) {
        EXPECT_EQ(MissionClaims(), claims) << "the day's missions and their claims stay";
        EXPECT_EQ(Progress().dailyXP, before.save.progression.dailyXP);
        EXPECT_EQ(Progress().dailyChestClaimed, before.save.progression.dailyChestClaimed);
      } else {
        EXPECT_EQ(Progress().dailyXP, 0);
        EXPECT_TRUE(std::ranges::none_of(Progress().dailyChestClaimed, std::identity()));
      }

      // The VIP gift and the daily reward: once on each local date after the last payment's.
      const bool isGiftDue = index == 0 || today > LocalDate(vipPaid);
      EXPECT_EQ(Purchases().lastVIPDailyClaimed != before.save.iAP.lastVIPDailyClaimed, isGiftDue);
      if (isGiftDue) vipPaid = now;
      if (Can("tap VipGift/Panel/Content/Collect")) Do("wait 1");

      // The comeback chest: more than six hours after the latest time recorded, which a payment stamps, and which is
      // no later than the latest time seen.
      const int tokens = Progress().tokenDamage;
      if (Can("tap IdleReward/Panel/Content/Accept")) Do("wait 1");
      const bool isChestPaid = Progress().tokenDamage > tokens;
      if (isChestPaid) {
        EXPECT_GT(now - chestPaid, TimeSpan::FromHours(6)) << "a chest again within six hours";
        chestPaid = now;
      } else if (index > 0) {
        EXPECT_LE(now - latestSeen, TimeSpan::FromHours(6)) << "no chest after more than six hours away";
      }

      // The long trip: it ends its length after it set out, and waits while the clock stands before that.
      Do("tap ExpeditionsButton\nwait 1.2");
      for (const TimeSpan left : ExpeditionManager::Instance()->GetExpeditionsRemainingTime()) {
        EXPECT_GT(left, TimeSpan());
        EXPECT_LE(left, kLongTrip);
      }
      EXPECT_EQ(Progress().expeditionDatas[2].expeditionLaunched, isTripOut) << "a trip out stays out until claimed";
      const DateTime atClaim = engine::Clock::UtcNow();
      if (Can("tap LongExpedition/Actions/Claim")) {
        EXPECT_TRUE(isTripOut);
        EXPECT_GE(atClaim - tripOut + kMargin, kLongTrip) << "a trip claimed before its end";
        isTripOut = false;
        Do("wait 1");
        for (const char* button : {"ExpeditionReward/Panel/Content/Collect", "CollectBoosters"}) {
          if (Can(fmt::format("tap {}", button))) Do("wait 1");
        }
      } else if (isTripOut) {
        EXPECT_LT(atClaim - tripOut, kLongTrip + kMargin) << "a trip that ended cannot be claimed";
      }
      // A launch in the hour that the end of summer time repeats is read as the first of the two: none goes then.
      if (!isTripOut && !IsRepeated(engine::Clock::UtcNow())) {
        tripOut = engine::Clock::UtcNow();
        Do("tap LongExpedition/Actions/Launch\nwait 1.1");
        isTripOut = true;
      }
      Do("tap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");

      // No notification of a trip before its end.
      Do("pause");
      for (const platform::Notification& notification :
           dynamic_cast<platform::desktop::DesktopNotifications&>(platform::GetNotifications()).Scheduled()) {
        if (notification.title.starts_with("Your expedition")) {
          EXPECT_GE(engine::Calendar::FromWall(notification.fireTime).Utc() + kMargin, tripOut + kLongTrip);
        }
      }
      Do("resume\nwait 1.5");
      latestSeen = std::max(latestSeen, engine::Clock::UtcNow());

      // Now and then the clock moves while the game runs: a set back renews nothing and ends no trip.
      if (chance(0.3)) {
        const double hours = static_cast<double>(pick(-48 * 60, 48 * 60)) / 60;
        const DateTime set = MissionsDate(Read());
        Do(fmt::format("skip {}\nwait 2.5", hours));
        const DateTime local = DeviceLocal();
        EXPECT_EQ(MissionsDate(Read()) != set, local.Date() > set.Date()) << "after a skip of " << hours << " h";
        Do("tap ExpeditionsButton\nwait 1.2");
        for (const TimeSpan left : ExpeditionManager::Instance()->GetExpeditionsRemainingTime()) {
          EXPECT_LE(left, kLongTrip);
        }
        EXPECT_EQ(Progress().expeditionDatas[2].expeditionLaunched, isTripOut);
        if (isTripOut) {
          const TimeSpan left = engine::Calendar::TimeLeft(Progress().expeditionDatas[2].startTime.At(), kLongTrip);
          const TimeSpan gone = engine::Clock::UtcNow() - tripOut;
          EXPECT_GE(left + kMargin, std::min(kLongTrip, kLongTrip - gone)) << "a trip shortened by a skip";
          EXPECT_LE(left, std::max(TimeSpan(), kLongTrip - gone) + kMargin) << "a trip lengthened by a skip";
        }
        Do("tap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");
      }

      // Claims of the day: a mission, the chests as if the missions had been played, and the daily reward.
      for (const auto& mission : DailyMissionManager::Instance()->Missions()) {
        if (!mission->HasBeenClaimed()) {
          mission->Claim(nullptr, /*force=*/true);
          break;
        }
      }
      Progress().dailyChestClaimed.fill(true);
      SaveManager::Commit();
      // It is judged at the launch, and its payment is dated no earlier than that, whatever the clock says since.
      const DateTime claimed = std::max(now, engine::Clock::UtcNow());
      const bool isRewardDue = index == 0 || today > LocalDate(dailyPaid);
      const engine::LocalTime claimBefore = Progress().lastClaimDate;
      Do("tap DailyRewardButton\nwait 1");
      if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
      if (Can("tap CollectBoosters")) Do("wait 1");
      EXPECT_EQ(Progress().lastClaimDate != claimBefore, isRewardDue) << "the daily reward";
      if (isRewardDue) dailyPaid = std::max(dailyPaid, claimed);
      if (Can("tap DailyRewards/Panel/Close")) Do("wait 0.5");

      claims = MissionClaims();
      clock = engine::Clock::UtcNow();
      latestSeen = std::max(latestSeen, clock);
      if (chance(0.4)) {
        Kill();
      } else {
        driver.reset();
      }
      if (HasFatalFailure() || (HasFailure() && steps > 100)) return;
    }
  }
};

TEST_F(CalendarRandomWalkTest, ASeededWalkOfTheClockPaysNothingTwiceAndLosesNothing) {
  Walk(FromEnvironment("CLOCK_WALK_STEPS", 40), static_cast<unsigned>(FromEnvironment("CLOCK_WALK_SEED", 37)));
}

}  // namespace
}  // namespace game
