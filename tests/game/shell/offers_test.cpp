/*
 * Exercises the offers a player meets in or before a run: reviving, a free ammo box, timed boosts,
 * a better starting box, a free booster and a boost for coming back. A test sets its remote
 * variables before starting the game, starts from a save it shapes, taps controls by their scene
 * path, and then reads tickets, pause state and boost factors. Offers are paid either with a
 * ticket or with a rewarded video, and most videos here are played by raising the SDK's events by
 * hand, so a reward can be made to arrive late.
 */
#include "engine/core/calendar.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/offers/better_box_rv_popup.h"
#include "game/shell/offers/comeback_boost_rv_popup.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

class OffersTest : public RunShellTest {
 protected:
  /// Nobody mans the turrets, so the enemies wear them down.
  void LoseAllTurrets() {
    engine::Clock::SetTimeScale(6);
    // Stops at whichever comes first, the revive offer or the failed run, so the same helper
    // serves a loss that can still be revived and one that cannot.
    WaitFor([] { return References().ReviveRVPopup->IsOpen || IsIn(States::Fail); }, 200);
  }

  /// Lets real time pass without a wave that could end the run.
  void StopEnemies() { References().enemyGenerator->StopWaves(/*lose=*/false); }

  static PowerUpManager& PowerUps() { return *PowerUpManager::Instance(); }
  static int BoxesInTray() {
    // A slot counts as filled from tier 0 upwards; a negative tier is read as empty.
    return static_cast<int>(
        std::ranges::count_if(Progress().slotDatas, [](const SlotData& slot) { return slot.Tier >= 0; }));
  }
};

TEST_F(OffersTest, ARunCanBeRevivedOnce) {
  StartWave(9, /*tickets=*/2);
  LoseAllTurrets();
  EXPECT_TRUE(IsPaused());
  Do("wait 1\ntap ReviveOffer/Panel/Content/Accept");
  EXPECT_FALSE(IsPaused());
  EXPECT_GT(References().turretManager->CurrentHealthSum(), 0);
  EXPECT_EQ(Progress().tickets, 1);
  EXPECT_EQ(Progress().currentWave, 9);

  // One ticket is still left here, so the run fails because its revive is used up and not because
  // the player cannot pay.
  LoseAllTurrets();
  EXPECT_TRUE(IsIn(States::Fail));
}

TEST_F(OffersTest, TheReviveCountdownHoldsDuringItsVideoAndALateRewardRevivesNothing) {
  StartWave();
  ReviveRVPopup& revive = *References().ReviveRVPopup;
  revive.Open();
  Do("wait 5");
  StartVideo(ReviveRVPopup::PlacementName);
  Do("wait 10");
  CloseVideo();
  // The countdown has now run for 5 seconds before the video and 1 after it, and the offer is
  // still open. Had the 10 seconds of video counted as well, it would have ended long ago.
  Do("wait 1");
  EXPECT_TRUE(revive.IsOpen);
  EXPECT_TRUE(IsPaused());

  // About 6.4 counted seconds are enough to end the countdown and fail the run, so this and the
  // step before pin its length from both sides.
  Do("wait 0.4");
  EXPECT_TRUE(IsIn(States::Fail));
  // The reward arrives once the run has already failed. It must not revive the run or mark the
  // revive as used.
  RewardVideo();
  EXPECT_FALSE(Progress().reviveAllRVUsedThisRun);
}

TEST_F(OffersTest, TheAmmoBoxButtonStaysUnclickableThroughItsCooldown) {
  SetRemoteVariables(R"({"MIN_TIME_BETWEEN_REWARDED_BOX": 6.0})");
  StartWave(1, /*tickets=*/9);
  StopEnemies();
  const int boxes = BoxesInTray();
  Do("tap FreeBox\nwait 1");
  EXPECT_EQ(BoxesInTray(), boxes + 1);

  // Resuming from a pause and the direct call below could both make the button clickable again in
  // mid-cooldown. The results of Can are ignored on purpose: the ticket count tells whether a tap
  // got through, and 9 less the first box is 8.
  Do("tap Pause\nwait 0.5\ntap Resume");
  Can("tap FreeBox");
  engine::FindComponent<ButtonToy::SpawnButton>()->SetRVButtonInteractable(true);
  Can("tap FreeBox");
  EXPECT_EQ(Progress().tickets, 8);

  // By now the 6 seconds of cooldown are over, so this tap is paid for and leaves 7 tickets.
  Do("wait 5\ntap FreeBox");
  EXPECT_EQ(Progress().tickets, 7);
}

TEST_F(OffersTest, AFullTrayCostsNoTicket) {
  StartWave(1, /*tickets=*/1);
  // Filling each free slot first means the tap asks for a box that has nowhere to go. The ticket
  // must stay, and a message must say why.
  ButtonToy::SpawnManager& tray = ButtonToy::ToyManager::Instance()->SpawnManager();
  while (tray.HasAvailableSlot()) tray.SpawnObjectByTier(ButtonToyType::BaseButton, 0, tray.GetAvailableSlot(), 0);
  Do("tap FreeBox\nwait 0.5");
  EXPECT_EQ(Progress().tickets, 1);
  EXPECT_TRUE(Shows("The tray is full!"));
}

TEST_F(OffersTest, ATimedBoostDoublesItsFactorUntilItRunsOutOrTheRunEnds) {
  SetRemoteVariables(R"({"RV_TIMED_TOKEN_DROP_RATE_BOOST": true})");
  StartWave(1, /*tickets=*/2);
  StopEnemies();
  const engine::Object& pivot = *engine::FindObject("DamageBoost")->FindChild("Pivot");
  // The offer counts as shown once its pivot has grown to exactly full scale; a tap before that
  // could meet it in mid-animation.
  WaitFor([&] { return pivot.LocalScale().x == 1; }, 40);
  // The boost lasts 45 seconds: after 44 the factor is still 2, and 2 seconds later it is back to
  // 1. The fire rate stays at 1 throughout, as each boost has its own factor.
  Do("tap DamageBoost/Pivot/Offer\nwait 44");
  EXPECT_EQ(PowerUps().RVDamageBoost, 2);
  EXPECT_EQ(PowerUps().RVFireRateBoost, 1);
  Do("wait 2");
  EXPECT_EQ(PowerUps().RVDamageBoost, 1);

  WatchVideo("TIMED_BOOST_TokenDropRate");
  EXPECT_EQ(PowerUps().RVTokenBoost, 2);
  ReviveRVPopup::Fail();
  EXPECT_EQ(PowerUps().RVTokenBoost, 1);
  // A second reward after the run has ended must not start the boost again.
  RewardVideo();
  EXPECT_EQ(PowerUps().RVTokenBoost, 1);
}

TEST_F(OffersTest, TheVideoChipOfATimedOfferKeepsTheTickets) {
  // Set before the game starts, this lets the desktop ads play a video to its end by themselves,
  // so the test raises no video events.
  options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  SetRemoteVariables(R"({"RV_TIMED_TOKEN_DROP_RATE_BOOST": true})");
  StartWave(1, /*tickets=*/2);
  StopEnemies();
  const engine::Object& pivot = *engine::FindObject("DamageBoost")->FindChild("Pivot");
  // The offer may appear before a video is ready, and the Watch chip needs both.
  WaitFor([&] { return pivot.LocalScale().x == 1 && AdsManager::Instance()->CanDisplayRewarded(); }, 40);
  Do("wait 0.6\ntap DamageBoost/Pivot/Watch");
  EXPECT_EQ(AdsManager::adName(), "TIMED_BOOST_Damage");
  WaitFor([] { return PowerUps().RVDamageBoost == 2; });
  EXPECT_EQ(Progress().tickets, 2);
  EXPECT_EQ(PowerUps().RVFireRateBoost, 1);
}

TEST_F(OffersTest, ATimedOfferThatExpiresDuringItsVideoLeavesOneCycle) {
  SetRemoteVariables(R"({"RV_TIMED_TOKEN_DROP_RATE_BOOST": true})");
  StartWave();
  StopEnemies();
  const engine::Object& pivot = *engine::FindObject("DamageBoost")->FindChild("Pivot");
  const auto isShown = [&] { return pivot.LocalScale().x == 1; };
  WaitFor(isShown, 40);
  StartVideo("TIMED_BOOST_Damage");
  // The offer runs out while its video is still playing.
  Do("wait 21");
  EXPECT_FALSE(isShown());
  RewardVideo();
  CloseVideo();
  Do("wait 1");
  // The late reward is still honoured, and the pivot is back at full scale while the boost runs.
  EXPECT_TRUE(isShown());

  // The boost's 45 seconds and the cooldown's 150. A cooldown left running would offer again 45 seconds early.
  Do("wait 46");
  // Counted from the reward, 1 + 46 + 145 = 192 seconds pass without a new offer, and the 6
  // seconds after that reach 198. The expected 45 + 150 = 195 lies between the two.
  EXPECT_FALSE(Session().RunUntil(isShown, 145));
  EXPECT_TRUE(Session().RunUntil(isShown, 6));
}

TEST_F(OffersTest, TheBetterBoxFitsTheWorldAndIsOfferedAgainOnlyAfterItsWait) {
  SetRemoteVariables(R"({"RV_BETTER_STARTING_BOX": true})");
  StartInMenu([](SaveContainer& save) {
    save.progression.tickets = 1;
    save.progression.worldAttemptsDictionary.SetAttempt(0, 3);
  });
  Do("tap Play");
  WaitToSee("Head start");
  EXPECT_TRUE(IsPaused());
  Do("tap BetterBoxOffer/Panel/Content/Accept\nwait 1");
  EXPECT_FALSE(IsPaused());
  EXPECT_THAT(Progress().slotDatas, testing::Contains(testing::Field(&SlotData::Tier, 3)));

  // Not again until its wait of ten minutes is over on the game's clock, which a clock set back makes stand still
  // until the device has caught up.
  for (const auto& [hours, isOffered] :
       {std::pair{0.0, false}, {-3.0, false}, {2.9, false}, {0.15, false}, {0.15, true}, {-1.0, true}}) {
    SCOPED_TRACE(hours);
    // The skips add up: 0, then -3, then -0.1, then 0.05 hours, which is 3 minutes and too early,
    // then 0.2 hours, which is 12 minutes and enough. The last step back of an hour does not take
    // the offer away again.
    Do(fmt::format("skip {}", hours));
    References().BetterBoxRVPopup->OpenPopup();
    Do("wait 0.5");
    EXPECT_EQ(IsPaused(), isOffered);
    // Declining starts no new wait, or the next row could not expect the offer again.
    if (isOffered) Do("tap BetterBoxOffer/Panel/Content/NoThanks");
    EXPECT_FALSE(IsPaused());
  }

  // The tier rises with the world, though not in step with it: world 2 gives 3 and world 10 gives
  // 8. World 11 falls back to 3.
  for (const auto& [world, tier] : {std::pair{2, 3}, {3, 4}, {5, 5}, {7, 6}, {9, 7}, {10, 8}, {11, 3}}) {
    Progress().currentChapterNumber = world;
    EXPECT_EQ(BetterBoxRVPopup::BoxTierToSpawn(), tier) << world;
  }
  // A world that does not exist is no save's.
  Progress().currentChapterNumber = 1;
}

TEST_F(OffersTest, AnEmptyBoosterSlotOffersOne) {
  SetRemoteVariables(R"({"RV_BOOSTER_OFFER": true})");
  StartWave(1, /*tickets=*/1, [](SaveContainer& save) {
    // The booster is equipped but its entry is newly made, so tapping the slot brings up the
    // offer.
    save.progression.boostersEquiped[0] = BoosterType::FreezeAll;
    save.progression.boostersOwnedDic[BoosterType::FreezeAll] = {};
  });
  Do("tap BoosterButton1");
  WaitToSee("Free booster");
  Do("tap FreeBoosterOffer/Panel/Content/Accept");
  EXPECT_EQ(Progress().boostersOwnedDic[BoosterType::FreezeAll].quantity, 1);
  EXPECT_FALSE(IsPaused());
}

TEST_F(OffersTest, TheComebackBoostLastsTwoMinutesOfUnpausedRealTime) {
  SetRemoteVariables(R"({"RV_COMEBACK_BOOST": true})");
  StartInRun([](SaveContainer& save) {
    save.progression.tickets = 1;
    save.settings.baseSpeed = 3;
  });
  WaitToSee("Welcome back!");
  EXPECT_TRUE(IsPaused());
  Do("tap ComebackOffer/Panel/Content/Accept");
  WaitForWave();
  StopEnemies();
  // Were paused time counted, 20 + 115 = 135 seconds would already be past the two minutes. Were
  // time scaled by the base speed of 3, the boost would have ended after 40.
  Do("tap Pause\nwait 20\ntap Resume\nwait 115");
  EXPECT_EQ(PowerUps().RVComebackDamageBoost, 1.25f);
  EXPECT_EQ(PowerUps().RVComebackAmmoBoost, 1.5f);
  Do("wait 5");
  EXPECT_EQ(PowerUps().RVComebackFireRateBoost, 1);

  Progress().currentWave = 2;
  for (const auto& [minutesAway, step, refused] :
       {std::tuple{31, 19, false}, {29, 19, true}, {31, 14, true}, {31, 10, true}}) {
    Progress().lastRecordedTime =
        engine::Calendar::AtWall(engine::Calendar::LocalNow().Wall().AddMinutes(-minutesAway));
    Progress().onboardingStep = step;
    // Only the first row may open the popup. The second has been away too short a time, 29 minutes
    // against 31, and the last two have not come far enough in the onboarding, at steps 14 and 10
    // against 19.
    EXPECT_EQ(ComebackBoostRVPopup::CannotOpenPopup(), refused) << minutesAway << " " << step;
  }
}

}  // namespace
}  // namespace game
