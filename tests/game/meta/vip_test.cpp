/*
 * Plays the VIP subscription across separate launches: one that buys and is killed, then one that
 * starts from what was saved, on the same day or later. The fixture fixes the date, and the tests
 * move it forward before the second start. What they read afterwards is the save, the gift popup,
 * the clock and the offer screen. Two tests skip the store and seed a save whose VIP state ends at
 * the start.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

constexpr TurretType kVip{Model::VIP, Rarity::Legendary};
constexpr TurretType kClassic{Model::Classic, Rarity::Common};
constexpr TurretType kSniper{Model::Sniper, Rarity::Common};

// Adds up all kinds, so the tests depend on how many boosters a gift holds and not on which.
int BoosterCount() {
  int count = 0;
  for (const auto& [kind, booster] : Progress().boostersOwnedDic) count += booster.quantity;
  return count;
}

class VipTest : public tests::GameTest {
 protected:
  VipTest() { options.date = engine::DateTime(2026, 1, 5, 10); }

  /// An earlier launch, which is killed right after the store's answer.
  void Subscribe(std::string_view plan, std::string_view answer = "buy") {
    // The save has to be written before the launch, which then adds the purchase to it.
    WriteSave();
    Launch(fmt::format("wait 5\ntap VipButton\nwait 1\ntap {}\nwait 0.2\nkill", plan),
           fmt::format(R"({{"store": "{}"}})", answer));
  }

  void StartAfterDays(double days) {
    // Counts from the date set in the constructor, so it must be changed before `Start`.
    options.date = options.date->AddDays(days);
    Start();
  }

  void StartWithVipTurretInSecondSlot(std::initializer_list<TurretType> spares) {
    // Capturing the list copies a handle and not its elements. They live until the end of the
    // caller's full expression, so the callback has to run within this call.
    StartInMenu([spares](SaveContainer& save) {
      save.iAP.VIPActive = true;
      save.progression.bestChapterWave = {3, 1};
      // The bare subscript inserts a default record, which makes the turret owned.
      for (const TurretType turret : {kClassic, kVip}) save.progression.turretsOwnedDic[turret];
      for (const TurretType turret : spares) save.progression.turretsOwnedDic[turret];
      save.progression.turretsEquiped = {kClassic, kVip, TurretType::None};
    });
  }
};

TEST_F(VipTest, APurchaseSurvivesAKillAndGivesOneGiftADay) {
  Subscribe("VipWeekly");
  Start();
  EXPECT_TRUE(Purchases().VIPActive);
  EXPECT_TRUE(Progress().turretsOwnedDic.contains(kVip));
  // The gift came with the first launch. The second start on the same day adds nothing and shows
  // no popup.
  EXPECT_EQ(Progress().gems, 15);
  EXPECT_EQ(BoosterCount(), 2);
  EXPECT_FALSE(Shows("Daily VIP gift"));
  EXPECT_FALSE(Can("tap VipButton"));
}

TEST_F(VipTest, AMonthStillRunsAfterAWeekAndItsGiftHoldsTheGame) {
  Subscribe("VipMonthly");
  StartAfterDays(8);
  // Two gifts of 15 gems, one for each day the game was started; the days in between pay nothing.
  // The amount is already in the save before Collect is tapped.
  EXPECT_EQ(Progress().gems, 30);
  EXPECT_EQ(BoosterCount(), 4);
  // The popup stops the game's clock until it is closed.
  EXPECT_EQ(engine::Clock::TimeScale(), 0);
  Do("tap VipGift/Panel/Content/Collect\nwait 0.2");
  EXPECT_FALSE(Shows("Daily VIP gift"));
  EXPECT_EQ(engine::Clock::TimeScale(), 1);
}

TEST_F(VipTest, AWeekRunsOut) {
  Subscribe("VipWeekly");
  StartAfterDays(8);
  EXPECT_FALSE(Purchases().NoAd());
  // The gems of the first day stay, but no new gift arrives after the week is over.
  EXPECT_EQ(Progress().gems, 15);
  EXPECT_TRUE(Can("tap VipButton"));
}

TEST_F(VipTest, ACancelledOrFailedPurchaseGrantsNothing) {
  Subscribe("VipWeekly", "cancel");
  Subscribe("VipMonthly", "fail");
  Start();
  EXPECT_FALSE(Purchases().VIPActive);
  EXPECT_FALSE(Progress().turretsOwnedDic.contains(kVip));
}

TEST_F(VipTest, AtItsEndASpareTurretTakesTheSlot) {
  StartWithVipTurretInSecondSlot({kSniper});
  // The classic turret is owned too, but it already fills the first slot, so the sniper is the one
  // to move in.
  EXPECT_EQ(Progress().turretsEquiped[1], kSniper);
}

TEST_F(VipTest, AtItsEndWithoutASpareTheSlotIsEmptied) {
  StartWithVipTurretInSecondSlot({});
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Progress().turretsEquiped, (std::array{kClassic, TurretType::None, TurretType::None}));
}

TEST_F(VipTest, TheCarouselFollowsItsButtonsAndSettlesAfterADrag) {
  StartInMenu();
  Do("tap VipButton\nwait 1\ntap RotateFeature\nwait 0.5");
  EXPECT_TRUE(Shows("Turn your boxes"));
  EXPECT_FALSE(Shows("Royal Cannon"));
  // Dragging to the right goes back a page, and the wait gives the carousel time to settle on it.
  Do("drag 0.2,0.35 0.65,0.35\nwait 3");
  EXPECT_TRUE(Shows("Daily boosters"));
  EXPECT_FALSE(Shows("Turn your boxes"));
}

}  // namespace
}  // namespace game
