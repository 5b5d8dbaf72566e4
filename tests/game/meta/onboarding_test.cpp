#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"
#include "tools/drive/target.h"

namespace game {
namespace {

using Tutorial = NewOnboardingManager;

class OnboardingTest : public tests::GameTest {
 protected:
  void StartAt(int step) {
    StartInMenu([step](SaveContainer& save) { save.progression.onboardingStep = step; });
  }

  static int Step() { return Progress().onboardingStep; }
  static bool ShowsHand() { return engine::FindObjectWithTag("TutorialHand") != nullptr; }
};

TEST_F(OnboardingTest, AMisplacedBoxMustBeMovedToTheExit) {
  Start();
  Do("tap Buy\nwait 1.2\ndrag TraySlot1 'X:3, Y:1'\nwait 0.5");
  EXPECT_EQ(Step(), Tutorial::AskToDragBoxToTrueGrid);
  EXPECT_TRUE(Shows("Move box to the right place on Grid 0/1"));
  EXPECT_FALSE(Can("tap Buy"));

  Do("drag 'X:3, Y:1' 'X:5, Y:0'");
  EXPECT_TRUE(Shows("Move box to the right place on Grid 1/1"));
  Do("wait 1.2\nexpect state == InGame");
  EXPECT_TRUE(log.Contains("4_DraggedBoxToTrueGrid"));
}

TEST_F(OnboardingTest, ADropOnTheExitSkipsAStepAndTheFifthTapEndsItsLesson) {
  Start();
  Do("tap Buy\nwait 1.2\ndrag TraySlot1 'X:5, Y:0'\nwait 1.2");
  EXPECT_EQ(Step(), Tutorial::AskToKillFirstEnnemy);
  EXPECT_TRUE(log.Contains("3_DraggedBoxToGrid"));
  EXPECT_FALSE(log.Contains("DraggedBoxToTrueGrid"));

  Do("autoplay 60 until save.progression.onboardingStep == 4\nwait 1.2");
  for (int tap = 0; tap < 4; ++tap) Do("tap 0.5,0.25");
  EXPECT_TRUE(Shows("Tap to speed 4/5"));
  Do("tap 0.5,0.25\nwait 1.2\nexpect save.progression.money >= 5");
  EXPECT_EQ(Step(), Tutorial::AskToBuySecondBox);
}

TEST_F(OnboardingTest, TheBoardsHandWaitsForABox) {
  StartAt(Tutorial::AskToDragBoxToGrid);
  Do("wait 3");
  EXPECT_TRUE(Shows("Place box on Grid 0/1"));
  EXPECT_FALSE(ShowsHand());
}

TEST_F(OnboardingTest, AStepOutsideTheTutorialIsOnlyLogged) {
  StartAt(20);
  References().newOnboarding->NextStep(false, true);
  EXPECT_TRUE(log.Contains("DefaultNewOnboarding20"));
  EXPECT_EQ(Step(), 20);
}

TEST_F(OnboardingTest, AStepThatEndsBeforeItsLiftLeavesTheButtonsInPlace) {
  StartAt(Tutorial::AskToOpenExpeditionMenu);
  const engine::Object& expedition = *engine::FindObject("ShortExpedition", engine::Inactive::kInclude);
  const engine::Object* list = expedition.Parent();
  Do("wait 1\ntap ExpeditionsButton");
  ASSERT_EQ(Step(), Tutorial::AskToLaunch1StExpedition);
  References().newOnboarding->NextStep();
  Do("wait 2");
  EXPECT_EQ(expedition.Parent(), list);
  EXPECT_TRUE(list->Get<engine::ui::LayoutGroup>()->IsLive());
  const engine::Object* column = drive::FindTarget("ExpeditionsButton").Parent();
  EXPECT_EQ(column->Name(), "LeftButtons");
  EXPECT_TRUE(column->Get<engine::ui::LayoutGroup>()->IsLive());
}

TEST_F(OnboardingTest, AStartAtTheGiftGrantsItAndMovesOn) {
  StartAt(Tutorial::EndOfSecondRunOfferBooster);
  EXPECT_EQ(Step(), Tutorial::WaitForOpenBoosterTab);
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::NukeAll), 1);
}

TEST_F(OnboardingTest, AStartAtTheShopGoesOnToTheExpeditions) {
  StartAt(Tutorial::AskToOpenStore);
  EXPECT_EQ(Step(), Tutorial::AskToOpenExpeditionMenu);
  EXPECT_TRUE(log.Contains("18_OpenedStore"));
}

TEST_F(OnboardingTest, ATapAnywhereOnTheFieldCountsAlsoOverTheDefenceLine) {
  Start();
  Do("autoplay 100 until save.progression.onboardingStep == 4\nwait 3");
  Do("tap 0.5,0.15\ntap 0.3,0.3\ntap 0.5,0.35\ntap 0.7,0.42");
  EXPECT_TRUE(Shows("Tap to speed 4/5"));
}

}  // namespace
}  // namespace game
