#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/run/save/save_manager.h"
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

/// A simulated clock at a universal time, in a zone.
std::shared_ptr<engine::SimulatedTime> ClockAt(DateTime utc, const engine::SimulatedTime::Zone& zone = {}) {
  auto time = std::make_shared<engine::SimulatedTime>(utc, zone);
  engine::Clock::SetSource(time);
  return time;
}

TEST(CalendarTest, StoredMomentsAfterNowWaitAndTimesLeftStayInTheirLength) {
  const DateTime now{2026, 1, 5, 10};
  EXPECT_EQ(Calendar::Since(now.AddHours(-3), now), TimeSpan::FromHours(3));
  EXPECT_EQ(Calendar::Since(now.AddDays(365), now), TimeSpan());

  DateTime stamp = now;
  Calendar::Stamp(stamp, now.AddHours(-7));
  EXPECT_EQ(stamp, now) << "a stamp of the latest time seen never moves back";
  Calendar::Stamp(stamp, now.AddHours(1));
  EXPECT_EQ(stamp, now.AddHours(1));

  struct Grant {
    DateTime lastPaid;
    bool isDue;
  };
  for (const Grant grant :
       {Grant{now.AddDays(-1), true}, Grant{now.Date(), false}, Grant{now.AddHours(5), false},
        Grant{now.AddDays(1), false}, Grant{DateTime::Max(), false}, Grant{DateTime::Min(), true}}) {
    EXPECT_EQ(Calendar::IsNewDay(grant.lastPaid, now), grant.isDue) << grant.lastPaid.ToIso();
  }
  EXPECT_EQ(Calendar::DaysSince(now.AddDays(-3).Date().AddHours(23), now), 3);
  EXPECT_EQ(Calendar::DaysSince(now.AddDays(30 * 365), now), 0) << "no count of days is negative";

  const TimeSpan halfHour = TimeSpan::FromMinutes(30);
  for (const DateTime start : {now.AddDays(-1), now.AddMinutes(-10), now, now.AddDays(1), DateTime::Max()}) {
    const TimeSpan left = Calendar::TimeLeft(start, halfHour, now);
    EXPECT_GE(left, TimeSpan()) << start.ToIso();
    EXPECT_LE(left, halfHour) << start.ToIso();
  }
  EXPECT_EQ(Calendar::TimeLeft(now.AddMinutes(-10), halfHour, now), TimeSpan::FromMinutes(20));
  EXPECT_EQ(Calendar::TimeLeft(now.AddDays(1), halfHour, now), halfHour) << "a wait that has not begun is whole";
  EXPECT_EQ(Calendar::UntilMidnight(now), TimeSpan::FromHours(14));
}

TEST(CalendarTest, OnlyAMomentAfterTheLatestTimeSeenIsMended) {
  const engine::GlobalScope globals;
  const tests::LogCapture log;
  const auto time = ClockAt(kFirstDay);
  const DateTime launched = Calendar::Now();
  engine::Clock::ShiftCalendar(TimeSpan::FromDays(-2));
  EXPECT_EQ(Calendar::LatestSeen(), launched) << "the latest time seen never moves back";

  DateTime trip = launched;
  EXPECT_FALSE(Calendar::Mend(trip, "trip"));
  EXPECT_EQ(trip, launched) << "a moment after now that the game has seen waits for the clock";
  EXPECT_EQ(Calendar::Since(trip), TimeSpan());
  EXPECT_EQ(Calendar::TimeLeft(trip, kLongTrip), kLongTrip);

  for (const DateTime damage : {DateTime(2100, 1, 1), DateTime::Max(), launched.AddSeconds(1)}) {
    DateTime moment = damage;
    EXPECT_TRUE(Calendar::Mend(moment, "Save.s: progression.expeditionDatas[2].startTime")) << damage.ToIso();
    EXPECT_EQ(moment, engine::Clock::Now());
    EXPECT_FALSE(Calendar::Mend(moment, "trip"));
  }
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr(
                                  "Save.s: progression.expeditionDatas[2].startTime is 2100-01-01T00:00:00, after the "
                                  "latest time seen, 2026-01-05T10:00:00: it is now 2026-01-03T10:00:00")));

  Calendar::Witness(DateTime(2030, 1, 1));
  DateTime ahead(2029, 6, 1);
  EXPECT_FALSE(Calendar::Mend(ahead, "trip")) << "a time seen in an earlier start counts too";
}

TEST(CalendarTest, WaitsCountRealTimeAcrossDaylightSavingWhileDatesStayLocal) {
  const engine::GlobalScope globals;
  {
    // Berlin, at the end of summer time: 02:59 summer time is followed by 02:00 winter time.
    const auto time = ClockAt({2026, 10, 25, 0, 59}, Berlin);
    EXPECT_EQ(engine::Clock::Now(), DateTime(2026, 10, 25, 2, 59));
    const DateTime launched = Calendar::Now();
    EXPECT_EQ(Calendar::ToUtc(launched), DateTime(2026, 10, 25, 0, 59));
    time->Advance(60);
    EXPECT_EQ(engine::Clock::Now(), DateTime(2026, 10, 25, 2, 0));
    EXPECT_EQ(Calendar::Since(launched), TimeSpan::FromMinutes(1));
    EXPECT_EQ(Calendar::TimeLeft(launched, TimeSpan::FromHours(3)), TimeSpan::FromMinutes(179));
    time->Advance(179 * 60);
    EXPECT_EQ(engine::Clock::Now(), DateTime(2026, 10, 25, 4, 59)) << "three hours after 02:59 summer time";
    EXPECT_EQ(Calendar::TimeLeft(launched, TimeSpan::FromHours(3)), TimeSpan());
    EXPECT_FALSE(Calendar::IsNewDay(launched)) << "the day of a once-a-day grant is the local date";
  }
  {
    // New York, at the start of summer time: 01:59 standard time is followed by 03:00 summer time.
    const auto time = ClockAt({2026, 3, 8, 6, 30}, NewYork);
    EXPECT_EQ(engine::Clock::Now(), DateTime(2026, 3, 8, 1, 30));
    const DateTime launched = Calendar::Now();
    time->Advance(3 * 3600 - 1);
    EXPECT_EQ(engine::Clock::Now(), DateTime(2026, 3, 8, 5, 29, 59));
    EXPECT_EQ(Calendar::TimeLeft(launched, TimeSpan::FromHours(3)), TimeSpan::FromSeconds(1));
    EXPECT_EQ(Calendar::UntilMidnight(), TimeSpan::FromHours(18.5) + TimeSpan::FromSeconds(1));
  }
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
      save.progression.firstLaunchDate = kFirstDay.AddDays(365);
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
    EXPECT_LE(Progress().firstLaunchDate, clock) << "the game was installed no later than today";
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

    const DateTime claimBefore = Progress().lastClaimDate;
    Do("tap DailyRewardButton\nwait 1");
    if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
    step.dailyReward = Progress().lastClaimDate != claimBefore;
    return step;
  }

  DateTime vipPaid;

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

}  // namespace
}  // namespace game
