/*
 * Checks the rewards that depend on the calendar: the daily rewards, the idle chest for time spent
 * away and the expeditions. The fixture fixes the date of the launch, and the tests move time by
 * changing options.date between launches, by writing past times into the save, or by skipping
 * hours in a running game. Payouts are read from the progress, and for the halved expedition from
 * the save on disk. Tickets in the save pay for what would otherwise need a video.
 */
#include <gtest/gtest.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

// Ten in the morning leaves room on the same date: 13 hours later it is 23 o'clock.
constexpr engine::DateTime kToday(2026, 1, 5, 10);

class RewardsTest : public tests::GameTest {
 protected:
  RewardsTest() { options.date = kToday; }

  void OpenCalendar() { Do("tap DailyRewardButton\nwait 1"); }

  /// Whether the idle reward greets a player of world 3 in an earlier launch.
  bool OffersIdleReward(engine::DateTime lastSeen) {
    // A new save and a new launch for each call keep the cases apart. The last reply of the launch
    // answers the screen command, and the greeting is searched for in its text.
    WriteAwaySince(lastSeen);
    return Launch("wait 6\nscreen").back().dump().find("While you were away") != std::string::npos;
  }

  void WriteAwaySince(engine::DateTime lastSeen) {
    WriteSave([lastSeen](SaveContainer& save) {
      save.progression.lastRecordedTime = engine::Calendar::AtWall(lastSeen);
      save.progression.bestChapterWave = {3, 1};
      // One ticket pays for accepting the chest; the count is 0 afterwards.
      save.progression.tickets = 1;
    });
  }

  void TapExpedition(std::string_view length, std::string_view button) {
    Do(fmt::format("tap {}Expedition/Actions/{}\nwait 1.1", length, button));
  }
};

TEST_F(RewardsTest, AWeekOfDailyRewardsPaysEachDayOnceAndStartsOver) {
  WriteSave();
  for (int day = 1; day <= 7; ++day) {
    // Each day is claimed in a launch of its own, so the day number has to survive in the save.
    Launch(fmt::format("wait 5\ntap DailyRewardButton\nwait 1\ntap Day{}\nwait 0.2\nquit", day));
    // Missed dates do not reset the week.
    options.date = options.date->AddDays(day == 3 ? 5 : 1);
  }
  Start();
  int boosters = 0;
  for (const auto& [kind, stock] : Progress().boostersOwnedDic) boosters += stock.quantity;
  EXPECT_EQ(boosters, 3);
  EXPECT_EQ(Progress().gems, 20 + 50 + 100 + 200);
  EXPECT_EQ((std::array{Progress().tokenDamage, Progress().tokenFireRate, Progress().tokenHealth}),
            (std::array{100, 300, 200}));
  // After the seventh claim the number is 1 again, not 8.
  EXPECT_EQ(Progress().dailyRewardDayNumber, 1);
}

TEST_F(RewardsTest, NothingIsClaimableAgainOnTheSameDate) {
  WriteSave();
  Launch("wait 5\ntap DailyRewardButton\nwait 1\ntap Day1\nwait 0.2\nquit");
  options.date = kToday.AddHours(13);
  Start();
  OpenCalendar();
  // The result of Can is ignored on purpose: a tap may be possible or not, as long as the gems
  // stay at 20 and the claim keeps its hour of 10.
  for (int day = 1; day <= 7; ++day) Can(fmt::format("tap Day{}", day));
  EXPECT_EQ(Progress().gems, 20);
  EXPECT_EQ(Progress().lastClaimDate.Wall().Hour(), kToday.Hour());
}

TEST_F(RewardsTest, ABadSavedDayAndBadRemoteValuesFallBackToTheFirstBuiltInDay) {
  SetRemoteVariables(R"({"DAILY_REWARD_VALUES": "999,lots"})");
  StartInMenu([](SaveContainer& save) {
    save.progression.lastClaimDate = engine::Calendar::AtWall(kToday);
    // The last claim is on today's date, which would normally block another one. Day 12 of a week
    // of 7 makes the saved state count for nothing, so Day1 can be claimed and pays the built-in
    // 20, not the refused 999.
    save.progression.dailyRewardDayNumber = 12;
  });
  EXPECT_TRUE(log.Contains("The remote value DAILY_REWARD_VALUES is \"999,lots\""));
  OpenCalendar();
  Do("tap Day1");
  EXPECT_EQ(Progress().gems, 20);
}

TEST_F(RewardsTest, TheIdleChestWaitsForMoreThanSixHoursAway) {
  SetRemoteVariables(R"({"RV_COMEBACK_TOKENS": true})");
  // A time in the future and the smallest possible time give no chest either, so a changed clock
  // or a save without a recorded time is not taken for a long absence.
  EXPECT_FALSE(OffersIdleReward(kToday.AddHours(-5.9)));
  EXPECT_FALSE(OffersIdleReward(kToday.AddHours(20)));
  EXPECT_FALSE(OffersIdleReward(engine::DateTime::Min()));
  EXPECT_TRUE(OffersIdleReward(kToday.AddHours(-6.1)));

  // Three days away pay 1200 of each token in world 3, and seven hours pay 800 in world 2 in the
  // next test: 400 for each world in both, although the hours differ tenfold.
  WriteAwaySince(kToday.AddDays(-3));
  Start();
  Do("wait 1\ntap IdleReward/Panel/Content/Accept\nwait 0.5");
  EXPECT_EQ((std::array{Progress().tokenDamage, Progress().tokenFireRate, Progress().tokenHealth}),
            (std::array{1200, 1200, 1200}));
  EXPECT_EQ(Progress().tickets, 0);
  EXPECT_FALSE(Shows("While you were away"));
}

TEST_F(RewardsTest, TheIdleChestGreetsALaunchSevenHoursOnByTheCalendar) {
  SetRemoteVariables(R"({"RV_COMEBACK_TOKENS": true})");
  WriteSave([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 1};
    save.progression.tickets = 1;
  });
  // The save was written without a recorded time; this launch leaves one behind, and the next
  // comes seven hours later, past the limit of six.
  Launch("wait 6\nquit");
  options.date = kToday.AddHours(7);
  Start();
  EXPECT_TRUE(Shows("While you were away"));
  Do("tap IdleReward/Panel/Content/Accept\nwait 0.5");
  EXPECT_EQ(Progress().tokenFireRate, 800);
}

TEST_F(RewardsTest, OneExpeditionIsFreeAndEachPaysByTheUpgradePriceWhenItsTimeIsOver) {
  StartInMenu([](SaveContainer& save) { save.progression.tickets = 2; });
  Do("tap ExpeditionsButton\nwait 1");
  TapExpedition("Short", "Launch");
  // Half an hour less the second or so since the launch, so the seconds begin with a 5.
  EXPECT_TRUE(Shows("29min 5"));
  EXPECT_FALSE(Can("tap MediumExpedition/Actions/Launch"));
  TapExpedition("Medium", "LaunchByVideo");
  TapExpedition("Long", "LaunchByVideo");
  EXPECT_EQ(Progress().tickets, 0);

  struct Trip {
    std::string_view length;
    double hoursAfterTheLast;
    float leastMultiplier, mostMultiplier;
  };
  const auto price = static_cast<float>(UpgradeManager::Instance()->GetHighestUpgradePrice(Token::Damage));
  // The three trips start almost together, and the skips add up: they end after 0.5, then 3, then
  // 8 hours. Before each skip no trip is complete.
  for (const Trip& trip : {Trip{"Short", 0.5, 0.3f, 0.5f}, {"Medium", 2.5, 0.8f, 1.2f}, {"Long", 5, 1.8f, 2.6f}}) {
    SCOPED_TRACE(trip.length);
    EXPECT_EQ(ExpeditionManager::Instance()->NumberOfCompletedExpeditions(), 0);
    Do(fmt::format("skip {}\nwait 1.1", trip.hoursAfterTheLast));
    // Cleared so that the amount read below is this trip's alone. With a price of 100, the short
    // trip would have to pay from 30 to 50.
    Progress().tokenDamage = 0;
    TapExpedition(trip.length, "Claim");
    EXPECT_GE(Progress().tokenDamage, static_cast<int>(price * trip.leastMultiplier));
    EXPECT_LE(Progress().tokenDamage, static_cast<int>(price * trip.mostMultiplier));
    Do("tap ExpeditionReward/Panel/Content/Collect\nwait 1");
    // The trip may bring boosters or not, so the tap is tried without being required.
    Can("tap CollectBoosters");
  }
  EXPECT_GE(Progress().gems, 15);
  EXPECT_TRUE(Can("tap LongExpedition/Actions/Launch"));
}

TEST_F(RewardsTest, HalvingAnExpeditionIsSavedAtOnce) {
  SetRemoteVariables(R"({"RV_REDUCE_EXPEDITION_TIME_BY_HALF": true})");
  StartInMenu([](SaveContainer& save) { save.progression.tickets = 1; });
  Do("tap ExpeditionsButton\nwait 1");
  TapExpedition("Medium", "Launch");
  TapExpedition("Medium", "Halve");
  EXPECT_TRUE(Shows("01h 29min"));
  const auto saved = SaveContainer::Load(data.Path() / SaveManager::filename);
  ASSERT_TRUE(saved);
  // Halving moves the start back instead of storing a new length. The medium trip lasts 3 hours,
  // so just after its launch the saved start lies 1.5 hours in the past. The tolerance of 0.01
  // hours is 36 seconds.
  EXPECT_NEAR((engine::Calendar::Now() - saved->progression.expeditionDatas[1].startTime.At()).TotalHours(), 1.5, 0.01);
}

}  // namespace
}  // namespace game
