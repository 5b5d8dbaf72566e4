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

TEST(CalendarTest, StoredMomentsAfterNowAreNowAndTimesLeftStayInTheirLength) {
  const DateTime now{2026, 1, 5, 10};
  EXPECT_EQ(Calendar::Since(now.AddHours(-3), now), TimeSpan::FromHours(3));
  EXPECT_EQ(Calendar::Since(now.AddDays(365), now), TimeSpan());

  DateTime later = now.AddDays(1);
  EXPECT_TRUE(Calendar::Settle(later, "trip", now));
  EXPECT_EQ(later, now);
  EXPECT_FALSE(Calendar::Settle(later, "trip", now));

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

  const TimeSpan halfHour = TimeSpan::FromMinutes(30);
  for (const DateTime start : {now.AddDays(-1), now.AddMinutes(-10), now, now.AddDays(1), DateTime::Max()}) {
    const TimeSpan left = Calendar::TimeLeft(start, halfHour, now);
    EXPECT_GE(left, TimeSpan()) << start.ToIso();
    EXPECT_LE(left, halfHour) << start.ToIso();
  }
  EXPECT_EQ(Calendar::TimeLeft(now.AddMinutes(-10), halfHour, now), TimeSpan::FromMinutes(20));
  EXPECT_EQ(Calendar::UntilMidnight(now), TimeSpan::FromHours(14));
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

TEST_F(CalendarWalkTest, BackAndForthOverTwoWeeksAndAYearAheadPaysNoDayTwiceAndFreezesNothing) {
  // Days after the first, each at 10:00: two weeks back and forth, then a year ahead, and right again.
  const std::vector<int> days = {0, 1, 0, 2, 1, 3, 1, 4, 5, 3, 6, 7, 5, 8, 9, 10, 8, 11, 12, 13, 14, 379, 14, 15, 16};
  DateTime latest, previous, tripOut;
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
    // The missions are never renewed by setting the clock back, and always on a later date than the last launch's,
    // so they renew the day after the year ahead too.
    EXPECT_EQ(step.missionsRenewed, index == 0 || clock.Date() > previous.Date());
    // The trip ends within its length of any time that the clock showed since it set out.
    if (index > 0) {
      EXPECT_EQ(step.tripEnded, clock - tripOut >= kLongTrip);
    }
    tripOut = index == 0 || step.tripEnded ? clock : std::min(tripOut, clock);

    latest = std::max(latest, clock);
    previous = clock;
  }
}

}  // namespace
}  // namespace game
