/*
 * Runs the tutorial from its start or from a chosen step and checks the saved step number, the
 * texts on screen and the names written to the log. The step lives in the player's progress:
 * StartAt puts it in the save before the game starts, and the tests read it back after each script
 * of touches. Where touches would take too long or cannot reach a state, a test calls NextStep or
 * edits the progress itself. The last tests turn to the parts around the steps: the shop
 * invitation, the finger that follows the pointer and the scripted enemies.
 */
#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "game/game_references.h"
#include "game/meta/onboarding/booster_shop_popup_onboarding.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/onboarding/onboarding_enemy_generator.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "tests/support/game/game_test.h"
#include "tools/drive/target.h"

namespace game {
namespace {

using Tutorial = NewOnboardingManager;

class OnboardingTest : public tests::GameTest {
 protected:
  // Sets nothing but the step, so what earlier steps would have given, such as a bought box, is
  // missing. A step that completes by itself has already moved on when this returns: a start at
  // AskToOpenStore ends at AskToOpenExpeditionMenu.
  void StartAt(int step) {
    StartInMenu([step](SaveContainer& save) { save.progression.onboardingStep = step; });
  }

  static int Step() { return Progress().onboardingStep; }
  static bool ShowsHand() { return engine::FindObjectWithTag("TutorialHand") != nullptr; }
};

TEST_F(OnboardingTest, AMisplacedBoxMustBeMovedToTheExit) {
  Start();
  // The cell X:3, Y:1 is not the one that the lesson wants. The drop is accepted but leads to the
  // correcting step, whose counter stays at 0/1 until the box reaches X:5, Y:0.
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
  // The search text is not part of 3_DraggedBoxToGrid, so the line found above cannot upset this
  // check.
  EXPECT_FALSE(log.Contains("DraggedBoxToTrueGrid"));

  Do("autoplay 60 until save.progression.onboardingStep == 4\nwait 1.2");
  // Four taps bring the counter to 4/5; the fifth, below, ends the lesson and moves on to
  // AskToBuySecondBox.
  for (int tap = 0; tap < 4; ++tap) Do("tap 0.5,0.25");
  EXPECT_TRUE(Shows("Tap to speed 4/5"));
  Do("tap 0.5,0.25\nwait 1.2\nexpect save.progression.money >= 5");
  EXPECT_EQ(Step(), Tutorial::AskToBuySecondBox);
}

// The step is entered without a purchase, so there is no box for the hand to drag: the instruction
// shows alone.
TEST_F(OnboardingTest, TheBoardsHandWaitsForABox) {
  StartAt(Tutorial::AskToDragBoxToGrid);
  Do("wait 3");
  EXPECT_TRUE(Shows("Place box on Grid 0/1"));
  EXPECT_FALSE(ShowsHand());
}

TEST_F(OnboardingTest, AStepOutsideTheTutorialIsOnlyLogged) {
  // A save cannot hold one: it loads as the end of the tutorial.
  StartAt(20);
  EXPECT_EQ(Step(), Tutorial::OnboardingComplete);
  // Written past the loading of the save, which would turn 20 into OnboardingComplete.
  Progress().onboardingStep = 20;
  // A step that the tutorial does not know is logged under its number and has no successor, so the
  // progress stays at 20.
  References().newOnboarding->NextStep(false, true);
  EXPECT_TRUE(log.Contains("DefaultNewOnboarding20"));
  EXPECT_EQ(Step(), 20);
  // The next commit mends it, and says so.
  AllowErrors();
}

TEST_F(OnboardingTest, AStepThatEndsBeforeItsLiftLeavesTheButtonsInPlace) {
  StartAt(Tutorial::AskToOpenExpeditionMenu);
  const engine::Object& expedition = *engine::FindObject("ShortExpedition", engine::Inactive::kInclude);
  const engine::Object* list = expedition.Parent();
  Do("wait 1\ntap ExpeditionsButton");
  ASSERT_EQ(Step(), Tutorial::AskToLaunch1StExpedition);
  // Comes straight after the tap that began the step, while the lift of the expedition's button is
  // still to come. The two seconds that follow give a late lift time to show itself as a changed
  // parent or a layout group that is not live.
  References().newOnboarding->NextStep();
  Do("wait 2");
  EXPECT_EQ(expedition.Parent(), list);
  EXPECT_TRUE(list->Get<engine::ui::LayoutGroup>()->IsLive());
  const engine::Object* column = drive::FindTarget("ExpeditionsButton").Parent();
  EXPECT_EQ(column->Name(), "LeftButtons");
  EXPECT_TRUE(column->Get<engine::ui::LayoutGroup>()->IsLive());
}

TEST_F(OnboardingTest, ALiftedButtonStaysOnItsPlaceWhenTheBannerComesAfterTheLift) {
  // A start at the step: the tab is lifted as soon as it is laid out, before the banner has pushed the tabs up.
  StartAt(Tutorial::AskToOpenUpgradeTab);
  Do("wait 3");
  const engine::Object& tab = drive::FindTarget("TurretsTab");
  // A lifted button hangs under a parent named Lifted instead of its own. The tap below has to hit
  // it there, and afterwards it is back under another parent.
  EXPECT_EQ(tab.Parent()->Name(), "Lifted");
  Do("tap TurretsTab\nwait 1");
  EXPECT_NE(drive::FindTarget("TurretsTab").Parent()->Name(), "Lifted");
}

TEST_F(OnboardingTest, AStartAtTheGiftGrantsItAndMovesOn) {
  StartAt(Tutorial::EndOfSecondRunOfferBooster);
  EXPECT_EQ(Step(), Tutorial::WaitForOpenBoosterTab);
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::NukeAll), 1);
}

TEST_F(OnboardingTest, ANegativeGiftFromTheServerGivesTheBuiltInOneAndTheLessonCanBeTaken) {
  // A count of -5 is refused as a whole and one nuke is given, as without a remote value. The
  // lesson needs that nuke to get past AskToUseBooster.
  SetRemoteVariables(R"({"ONBOARDING_BOOSTER_COUNT": -5})");
  StartAt(Tutorial::EndOfSecondRunOfferBooster);
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::NukeAll), 1);
  Do("autoplay 600 until save.progression.onboardingStep > 14");
  EXPECT_GT(Step(), Tutorial::AskToUseBooster);
}

TEST_F(OnboardingTest, TheNukeLessonMovesOnWhenTheNukeFoundASlotAnotherWay) {
  StartAt(Tutorial::EndOfSecondRunOfferBooster);
  ASSERT_EQ(Step(), Tutorial::WaitForOpenBoosterTab);
  // Equipped in the second slot, as random touches can, while the lesson waits for the tab.
  Progress().boostersEquiped[1] = BoosterType::NukeAll;
  // Opening the boosters finds the nuke already equipped. The lesson then goes straight to its
  // use, with the nuke in the first slot.
  Do("wait 4\ntap FirstBoosterPopup/SafeArea/Panel/Continue\nwait 1\ntap TurretsTab\nwait 1\ntap OpenBoosters\nwait 1");
  EXPECT_EQ(Step(), Tutorial::AskToUseBooster);
  EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::NukeAll);
}

TEST_F(OnboardingTest, AStartAtTheShopGoesOnToTheExpeditions) {
  StartAt(Tutorial::AskToOpenStore);
  EXPECT_EQ(Step(), Tutorial::AskToOpenExpeditionMenu);
  EXPECT_TRUE(log.Contains("18_OpenedStore"));
}

// The invitation to the shop points at its tab, which an offer that takes the place of the menu hides: it waits behind
// the offer that the same return to the menu shows.
TEST_F(OnboardingTest, TheShopInvitationWaitsForTheOfferThatHidesTheShop) {
  StartInMenu([](SaveContainer& save) {
    save.progression.onboardingStep = Tutorial::WaitForEndOfBoosterRun;
    save.progression.boostersEquiped[0] = BoosterType::NukeAll;
  });
  // Stands in for the end of the booster run: the step moves to AskToOpenStore without a run being
  // played.
  References().newOnboarding->NextStep();
  ASSERT_EQ(Step(), Tutorial::AskToOpenStore);
  MenuUiManager& menu = *References().MenuUIManager;
  // As the world screen does when it opens after the run.
  PurchaseManager::Instance()->ShowStarterPackPopup("FirstDeath");
  // Opened while the starter pack holds the screen: the invitation counts as open at once, but its
  // text appears only after NoThanks has closed the offer.
  menu.BoosterShopPopupOnboarding->Open();
  Do("wait 1.5");
  ASSERT_TRUE(Shows("Starter pack"));
  EXPECT_FALSE(Shows("More boosters"));
  EXPECT_TRUE(menu.BoosterShopPopupOnboarding->IsOpen());

  Do("tap StarterPackPopup/SafeArea/Panel/NoThanks\nwait 1.5");
  EXPECT_TRUE(Shows("More boosters"));
  Do("tap Lifted/ShopTab\nwait 1");
  EXPECT_FALSE(menu.BoosterShopPopupOnboarding->IsOpen());
  EXPECT_FALSE(Shows("More boosters"));
}

TEST_F(OnboardingTest, ATapAnywhereOnTheFieldCountsAlsoOverTheDefenceLine) {
  Start();
  Do("autoplay 100 until save.progression.onboardingStep == 4\nwait 3");
  // The four points lie at different heights of the field. A counter of 4/5 proves that each of
  // them was counted; one lost tap would leave 3/5.
  Do("tap 0.5,0.15\ntap 0.3,0.3\ntap 0.5,0.35\ntap 0.7,0.42");
  EXPECT_TRUE(Shows("Tap to speed 4/5"));
}

TEST_F(OnboardingTest, TheFingerShowsOnlyWhilePressedAndTrailsThePointer) {
  Start();
  engine::Object& cursor = *engine::FindObject("Finger")->FindChild("Origin/Cursor");
  const engine::ui::Image& image = *cursor.Get<engine::ui::Image>();
  EXPECT_FALSE(image.IsEnabled());
  EXPECT_FLOAT_EQ(cursor.LocalScale().x, 1.5f);

  const engine::Vec2 pointer = engine::Screen::Size() * engine::Vec2(0.5f, 0.25f);
  engine::Input::PressPointer(pointer);
  Do("frames 1");
  EXPECT_TRUE(image.IsEnabled());
  // Its parent is centred on the canvas.
  const engine::Vec3 goal((pointer - engine::Screen::Size() / 2.0f) / engine::ui::Canvas::ScaleFactor(), 0);
  // Measured after the first pressed frame, so that the ratio below covers exactly the 30 frames
  // that follow.
  const float before = glm::distance(cursor.LocalPosition(), goal);
  // What is left shrinks by the same factor each frame: (1 - 4.5 / 65) to the power of 30 is about
  // 0.12, so the cursor is near the pointer but has not reached it.
  Do("frames 30");
  // Each frame covers 4.5 / 65 of what is left.
  EXPECT_NEAR(glm::distance(cursor.LocalPosition(), goal) / before, std::pow(1 - 4.5f / 65, 30.0f), 0.01f);
  engine::Input::ReleasePointer(pointer);
  Do("frames 1");
  EXPECT_FALSE(image.IsEnabled());
}

TEST_F(OnboardingTest, ScriptedEnemiesComeOneByOneAndAreReplacedWhileLooping) {
  Start();
  auto& generator = *OnboardingEnemyGenerator::Instance();
  const engine::Object& scripted = generator.GetObject();
  // The enemies are children of the generator's object that are switched on and off, so the
  // child's own active flag tells whether it is out.
  const auto shown = [&scripted](std::string_view name) { return scripted.FindChild(name)->IsActiveSelf(); };
  // Looping with one enemy at a time: Grunt2 stays hidden until Grunt1 dies and leaves its place.
  generator.Spawn(true, 1);
  EXPECT_TRUE(shown("Grunt1"));
  EXPECT_FALSE(shown("Grunt2"));
  EXPECT_TRUE(generator.Loop());

  scripted.FindChild("Grunt1")->Get<Enemy>()->Die(false);
  EXPECT_TRUE(shown("Grunt2")) << "the dead one's place is taken";

  generator.Spawn(false, 3);
  generator.SpawnBoss();
  EXPECT_FALSE(generator.Loop());
  EXPECT_TRUE(shown("Boss"));
  generator.RemoveAllEnemies();
  // The check comes two seconds after the removal, which gives the enemies time to go.
  Do("wait 2");
  EXPECT_FALSE(shown("Grunt1"));
  EXPECT_FALSE(shown("Grunt2"));
  EXPECT_FALSE(shown("Boss"));
}

}  // namespace
}  // namespace game
