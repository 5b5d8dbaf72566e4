/*
 * Plays through the window that lets the player pick an ability between waves, including the extra
 * picks that a purchase, a ticket or a video adds. The window is opened by finishing a wave or by
 * asking the manager directly, cards are tapped by name, and the outcome is measured as the sum of
 * all ability levels taken so far. That sum carries over from window to window within a test, so
 * each expected value builds on the one before.
 */
#include "game/run/power_ups/power_up_window.h"

#include "game/run/power_ups/power_up_manager.h"
#include "game/run/power_ups/upgrade_element.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

class PowerUpWindowTest : public RunShellTest {
 protected:
  void OpenWindow() {
    // The argument is the wave about to start, and 3 is one that opens the window. A failed
    // assertion leaves only this helper, and the test body goes on.
    ASSERT_TRUE(PowerUps().OpenPowerUpWindow(3));
    WaitToSee("Select one ability");
  }

  static PowerUpManager& PowerUps() { return *PowerUpManager::Instance(); }
  static int LevelsTaken() {
    int levels = 0;
    // Levels are summed, not entries counted, so picking an ability already owned still adds one.
    for (const auto& active : PowerUps().ActivePowerups()) levels += active.level;
    return levels;
  }
};

TEST_F(PowerUpWindowTest, EverySecondWaveEndsInAChoiceAndThenTheNextStarts) {
  StartWave(2);
  for (const int nextWave : {1, 2, 4}) EXPECT_FALSE(PowerUps().OpenPowerUpWindow(nextWave));
  References().enemyGenerator->CompleteCurrentWave();
  WaitToSee("Select one ability");
  EXPECT_TRUE(IsPaused());

  // Read before the tap, while the card still shows what was dealt.
  const PowerUpTypes picked = engine::FindObject("Card2")->Get<UpgradeElement>()->UpgradeType();
  Do("tap Card2");
  EXPECT_EQ(SavedLevel(picked), 1);
  EXPECT_EQ(LevelsTaken(), 1);
  WaitForWave();
  EXPECT_EQ(Progress().currentWave, 3);
}

TEST_F(PowerUpWindowTest, TheRunBonusGivesASecondPickAndTheVideoGivesTheRest) {
  StartWave(1, /*tickets=*/1);
  Purchases().powerUpChoiceRunBonusPurchased = true;
  OpenWindow();
  Do("tap Card1");
  EXPECT_TRUE(PowerUps().WindowActive);
  Do("tap Card3");
  EXPECT_FALSE(PowerUps().WindowActive);
  EXPECT_EQ(LevelsTaken(), 2);

  OpenWindow();
  // One card and then the two left over add 3 to the earlier 2.
  Do("tap Card1\ntap GetAll");
  EXPECT_EQ(LevelsTaken(), 5);
  EXPECT_FALSE(IsPaused());

  OpenWindow();
  Do("tap Card1\ntap Card2");
  // The two picks made 5 into 7 and closed the window, so the video's reward must add nothing.
  WatchVideo(PowerUpWindow::RV_Placement_Name);
  EXPECT_EQ(LevelsTaken(), 7) << "The window had closed";
}

TEST_F(PowerUpWindowTest, OnlyWhatIsUnlockedAndNotMaxedIsDealtAndALastCardEndsTheChoice) {
  StartWave();
  Purchases().powerUpChoiceRunBonusPurchased = true;
  for (const UpgradeElementSO* powerUp : PowerUps().powerUps) {
    // Raising the level this far maxes out those abilities that have a highest level; the rest are
    // taken off the list below. What remains is maxed or still locked, so no window may open.
    if (powerUp->ChapterToUnlock <= 1) PowerUps().SetPowerUp(powerUp->upgradeType, 99);
  }
  // Some have no highest level.
  std::erase_if(PowerUps().powerUps, [](const UpgradeElementSO* powerUp) {
    return powerUp->ChapterToUnlock <= 1 && !PowerUps().PowerUpMaxed(powerUp->upgradeType);
  });
  EXPECT_FALSE(PowerUps().OpenPowerUpWindow(3));

  // Puts one ability back below its highest level, which makes it the only card that can be dealt.
  // The purchased second pick then has nothing to choose from, so the first tap ends the choice.
  PowerUps().SetPowerUp(PowerUpTypes::piercingShot, 1);
  OpenWindow();
  EXPECT_TRUE(Shows("20% Piercing shot"));
  EXPECT_FALSE(Can("tap Card2"));
  Do("tap Card1");
  EXPECT_FALSE(IsPaused());
}

TEST_F(PowerUpWindowTest, TheSecondFlowOffersTheRemainingCardsAtItsFrequency) {
  SetRemoteVariables(R"({"RV_NEW_GET_ALL_ABILITIES": true, "RV_NEW_GET_ALL_ABILITIES_FREQUENCY": 2})");
  StartWave(1, /*tickets=*/1);
  OpenWindow();
  EXPECT_FALSE(Can("tap GetAll"));
  Do("tap Card1");
  WaitToSee("Get all the Abilities!");
  EXPECT_FALSE(Can("tap LoseIt"));
  // Once the offer is up, the remaining cards no longer respond to a plain tap; the level count of
  // 1 below confirms it.
  Can("tap Card2");
  Do("wait 3\ntap LoseIt");
  EXPECT_EQ(LevelsTaken(), 1);

  // With a frequency of 2, two windows pass without the offer and the third brings it back.
  for (int window = 0; window < 2; ++window) {
    OpenWindow();
    Do("tap Card1");
    EXPECT_FALSE(PowerUps().WindowActive);
  }

  OpenWindow();
  Do("tap Card3");
  WaitToSee("Get all the Abilities!");
  Do("tap GetAll");
  // Three windows with one pick each make 3, the fourth pick makes 4, and the two remaining cards
  // make 6.
  EXPECT_EQ(LevelsTaken(), 6);
  EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace game
