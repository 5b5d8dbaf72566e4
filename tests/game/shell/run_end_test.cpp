/*
 * Follows a run from its loss or win to the tokens and turret it pays out. A loss is forced by
 * calling the revive popup's Fail directly, a win by completing wave 10 and shooting the chest
 * open. The tests then claim, multiply or kill the app, and compare the three token balances with
 * what the run had gained. Much of it is about paying exactly once: late videos, a multiplier
 * switched on late and restarts must neither add to the balances nor take from them.
 */
#include "engine/ui/text/text.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "game/shell/run_end/ammo_reward_multiplier.h"
#include "game/shell/run_end/fail_ui_manager.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class RunEndTest : public RunShellTest {
 protected:
  /// Loses a run that has gained 10, 20 and 30 tokens.
  void LoseRun(int tickets = 0) {
    StartWave(2, tickets, [](SaveContainer& save) {
      save.progression.tokenDamage_CurrentRun = 10;
      save.progression.tokenFireRate_CurrentRun = 20;
      save.progression.tokenHealth_CurrentRun = 30;
    });
    // These belong to the wave that was not finished. They must not be paid, which is why the
    // damage balance is later expected to be 10 and not 17.
    Progress().tokenDamage_CurrentWave = 7;
    ReviveRVPopup::Fail();
    WaitToSee("Fail");
  }

  void ShootChestOpen() {
    Chest& chest = *References().ChestManager->Chest;
    WaitFor([&] { return chest.IsLive(); });
    // Each failed try at Collect hits the chest once if it can be hit, then waits half a second,
    // so the loop does not need to know how many hits the chest takes.
    while (!Can("tap Collect")) {
      // Keeps the loop from running forever should the chest never open. It compares the clock's
      // own reading, not the time spent in this loop.
      ASSERT_LT(engine::Clock::RealTime(), 120);
      if (chest.IsLive()) chest.TakeHit();
      Do("wait 0.5");
    }
    WaitToSee("Chapter Completed!");
  }

  /// Loses a run that earned nothing, with a ticket, and then, in the same session, one that earned 4 tokens.
  void ExpectNoOfferForNothing() {
    StartWave(2, /*tickets=*/1);
    ReviveRVPopup::Fail();
    WaitToSee("Fail");
    // The ticket could pay for multiplying, so the offer is missing only because there is nothing
    // to multiply.
    EXPECT_FALSE(Shows("Claim more"));
    EXPECT_FALSE(Can("tap Multiply"));
    Do("tap Results/Payout/Claim\nwait 1");
    EXPECT_EQ(Progress().tickets, 1);
    EXPECT_THAT(Balances(), ElementsAre(0, 0, 0));

    Do("tap Play");
    WaitForWave();
    Progress().tokenHealth_CurrentRun = 4;
    ReviveRVPopup::Fail();
    WaitToSee("Fail");
    // The offer hidden after the first loss must be back after the second, though the app has not
    // been restarted.
    EXPECT_TRUE(Shows("Claim more"));
    Do("tap Multiply\nwait 1");
    EXPECT_EQ(Progress().tickets, 0);
    // The gauge pays whatever its arrow points at, 2 at the least, so 4 tokens become 8 or more.
    EXPECT_GE(Progress().tokenHealth, 8);
  }

  static std::vector<int> Balances() {
    return {Progress().tokenDamage, Progress().tokenFireRate, Progress().tokenHealth};
  }
};

TEST_F(RunEndTest, ALostRunPaysItsFinishedWavesOnceWhateverRewardComesLate) {
  LoseRun();
  EXPECT_TRUE(IsIn(States::Fail));
  Do("tap Results/Payout/Claim\nwait 1");
  EXPECT_THAT(Balances(), ElementsAre(10, 20, 30));
  EXPECT_TRUE(IsIn(States::Menu));
  EXPECT_FALSE(Shows("Fail"));

  Do("tap Play\nwait 1");
  Progress().tokenDamage_CurrentRun = 5;
  // The video belongs to the lost run but is rewarded during the next one. It must pay neither the
  // old tokens again nor the 5 of the run still being played.
  WatchVideo(FailUIManager::PlacementName);
  EXPECT_THAT(Balances(), ElementsAre(10, 20, 30));
  EXPECT_TRUE(IsIn(States::InGame));
}

TEST_F(RunEndTest, ARunThatEarnedNothingOffersNoMultiplierAndSpendsNothing) { ExpectNoOfferForNothing(); }

TEST_F(RunEndTest, ARunThatEarnedNothingOffersNoGaugeAndSpendsNothing) {
  SetRemoteVariables(R"({"NEW_TOKEN_MULTIPLIER_RV": true})");
  ExpectNoOfferForNothing();
}

TEST_F(RunEndTest, TheClaimedTokensFlyToTheirBalancesAndOnlyThoseGained) {
  LoseRun();
  // Cleared once the results are already showing, so that one of the three currencies has nothing
  // to send flying.
  Progress().tokenHealth_CurrentRun = 0;
  Do("tap Results/Payout/Claim");
  const auto flying = [](CurrencyType currency) {
    return std::ranges::count_if(engine::FindComponents<AnimatedCurrencyElement>(),
                                 [&](const AnimatedCurrencyElement* icon) { return icon->currency == currency; });
  };
  EXPECT_GT(flying(CurrencyType::TokenDamage), 0);
  EXPECT_GT(flying(CurrencyType::TokenFireRate), 0);
  EXPECT_EQ(flying(CurrencyType::TokenHealth), 0);
  Do("wait 3");
  EXPECT_EQ(engine::FindComponents<AnimatedCurrencyElement>().size(), 0U) << "An icon did not land";
}

TEST_F(RunEndTest, TheFixedMultiplierHoldsWhenTheGaugeIsSwitchedOnLate) {
  SetRemoteVariables(R"({"EOL_MULTIPLIER_RV_VALUE": 3})");
  LoseRun(/*tickets=*/1);
  // The results were opened with the fixed multiplier, so switching to the gauge now must not
  // change them: 10, 20 and 30 are still paid threefold.
  sdk::DynamicVariable<bool>::Set("NEW_TOKEN_MULTIPLIER_RV", true);
  EXPECT_TRUE(Shows("+90"));
  Do("tap Multiply");
  EXPECT_THAT(Balances(), ElementsAre(30, 60, 90));
  EXPECT_EQ(Progress().tickets, 0);
}

TEST_F(RunEndTest, AMultiplierBelowOneTakesNothingAway) {
  // Taken literally, a factor of 0 would wipe out the tokens. The plain amounts must be paid
  // instead.
  SetRemoteVariables(R"({"EOL_MULTIPLIER_RV_VALUE": 0})");
  LoseRun();
  WatchVideo(FailUIManager::PlacementName);
  EXPECT_THAT(Balances(), ElementsAre(10, 20, 30));
}

TEST_F(RunEndTest, TheGaugePaysWhatIsUnderItsArrow) {
  SetRemoteVariables(R"({"NEW_TOKEN_MULTIPLIER_RV": true})");
  LoseRun(/*tickets=*/1);
  AmmoRewardMultiplier& gauge = *engine::FindComponent<AmmoRewardMultiplier>();
  // Follows the arrow up from 2 to 5, back down to 2 and up to 5 again, allowing 2 seconds for
  // each stop. It ends on 5 and no time passes before the tap, so the payout is five times 10, 20
  // and 30.
  for (const int multiplier : {2, 3, 4, 5, 4, 3, 2, 5}) WaitFor([&] { return gauge.Multiplier() == multiplier; }, 2);
  EXPECT_TRUE(Shows("x5"));
  EXPECT_TRUE(Shows("+150"));

  Do("tap Multiply");
  EXPECT_THAT(Balances(), ElementsAre(50, 100, 150));
  EXPECT_EQ(gauge.RewardState(), EndOfLevelRewardMultiplierRewardState::Claimed);
  EXPECT_FALSE(gauge.IsLive());
}

TEST_F(RunEndTest, TheTutorialsFirstRunPaysForTheFirstUpgrades) {
  LoseRun();
  Progress().onboardingStep = 7;
  Progress().tokenDamage_CurrentRun = 0;
  // Far more than a first upgrade should need, to show that earnings are only ever raised to the
  // price and never cut down to it.
  Progress().tokenHealth_CurrentRun = 100000;
  FailUIManager::CheckOnboardingEarnings();
  EXPECT_EQ(Progress().tokenDamage_CurrentRun, UpgradeManager::Instance()->DamageUpgradePrice(1));
  EXPECT_EQ(Progress().tokenHealth_CurrentRun, 100000);
}

TEST_F(RunEndTest, AWonRunLeadsThroughTheChestAndHandsOverItsTurret) {
  // A replay: the very first chest gives its turret before it is opened.
  StartWave(10, 0, [](SaveContainer& save) { save.progression.bestChapterWave = {2, 1}; });
  References().enemyGenerator->CompleteCurrentWave();
  ShootChestOpen();
  const TurretSO* drop = FailUIManager::Instance()->turretToDrop;
  ASSERT_TRUE(drop);
  EXPECT_TRUE(Shows(drop->description));
  // Winning the turret does not yet make it the player's; claiming the results does.
  EXPECT_FALSE(Progress().turretsOwnedDic.contains(drop->type));

  Do("tap Results/Payout/Claim");
  EXPECT_TRUE(Progress().turretsOwnedDic.contains(drop->type));
  EXPECT_TRUE(IsIn(States::Menu));
}

TEST_F(RunEndTest, AKillAfterAWinPaysTheRunAndItsChestOnceAtTheNextStart) {
  const TurretType drop{Model::Sniper, Rarity::Common};
  for (const bool holdsTurret : {false, true}) {
    SCOPED_TRACE(holdsTurret ? "a turret" : "tokens");
    StartWave(10, 0, [](SaveContainer& save) {
      save.progression.bestChapterWave = {2, 1};
      save.progression.tokenDamage_CurrentRun = 10;
      save.progression.tokenFireRate_CurrentRun = 20;
      save.progression.tokenHealth_CurrentRun = 30;
    });
    // Replaces the first chapter's drops after the game has loaded them and before the win draws
    // from them: either one turret as the only choice, or none, which leaves the chest to hold
    // tokens.
    BalancingLoader::Instance()->chapters[0].turretsDropped =
        holdsTurret ? std::vector<TurretDropRate>{{drop, 100}} : std::vector<TurretDropRate>{};
    References().enemyGenerator->CompleteCurrentWave();
    // Two frames are enough for the win to be recorded, and too few for the chest to be opened.
    Do("frames 2");
    // What the win promised, before the chest has even appeared.
    const std::vector<int> promised{Progress().tokenDamage_CurrentRun, Progress().tokenFireRate_CurrentRun,
                                    Progress().tokenHealth_CurrentRun};
    // A chest of tokens adds 100 to the 10 already gained, while a chest with a turret adds none.
    EXPECT_EQ(promised[0], holdsTurret ? 10 : 110);

    KillAndStart();
    EXPECT_EQ(Balances(), promised);
    EXPECT_EQ(Progress().turretsOwnedDic.contains(drop), holdsTurret);
    EXPECT_EQ(Progress().tokenHealth_CurrentRun, 0);
    // The first start has paid and cleared the run, so a second kill must find nothing left to
    // pay.
    KillAndStart();
    EXPECT_EQ(Balances(), promised) << "paid twice";
    // The next round must not inherit these balances. The app is ended first, so that it cannot
    // write the save again after it is deleted.
    driver.reset();
    std::filesystem::remove_all(data.Path() / SaveManager::filename);
  }
}

}  // namespace
}  // namespace game
