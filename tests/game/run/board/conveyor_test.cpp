/*
 * Follows ammunition from the generator through the exit pile to the pile that feeds the turrets,
 * and compares the counts at the two ends while the session runs. Each test begins with StartIdle,
 * so that what it finds later comes from its own taps and direct calls. Time matters: an item
 * between the piles is counted by neither, so a check straight after a call sees only the exit.
 */
#include "engine/render/drawables/model_renderer.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/boxes/button_object.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/power_ups/power_up_manager.h"
#include "tests/game/run/board/board_fixture.h"
#include "tools/drive/target.h"

namespace tests {
namespace {

class ConveyorTest : public BoardTest {
 protected:
  /// Boxes produce only when the test taps.
  void StartIdle(const std::vector<game::GridObjectData>& board) {
    // The clearing comes last, once the boxes have stopped producing, so that nothing refills the
    // piles and both counts start at zero.
    StartWith(board);
    Toys().SetGenerateBullets(false);
    Generator().StartBulletGeneration();
    Generator().ClearBullets();
    Exit().ClearStacker();
    Turrets().ClearStacker();
  }

  static game::BulletGenerator& Generator() { return *game::References().bulletGenerator; }
  static game::Stacker& Exit() { return *drive::FindTarget("ExitStacker").Get<game::Stacker>(); }
  static game::Stacker& Turrets() { return *drive::FindTarget("TurretStacker").Get<game::Stacker>(); }
};

TEST_F(ConveyorTest, ConnectedBoxesFeedTheTurretsPile) {
  StartIdle({Saved(5, 0, 2), Saved(2, 2)});
  Toys().OnTap();
  // The exit holds the yield of the box at (5, 0) alone, so the one at (2, 2) adds nothing to it.
  const int yield = static_cast<game::ButtonToy::ButtonObject*>(At(5, 0))->BulletPerClick();
  EXPECT_EQ(Exit().Count(), yield);
  Do("wait 1");
  // After one second the items have left the exit and not yet arrived, so both piles are empty.
  EXPECT_EQ(Exit().Count() + Turrets().Count(), 0);
  Do("wait 2.5");
  ASSERT_EQ(Turrets().Count(), yield);
  EXPECT_EQ(Turrets().GetObject()->Get<game::Bullet>()->damage, 20);
}

TEST_F(ConveyorTest, BonusesRoundUpAndPoolsDoNotLend) {
  StartIdle({});
  game::PowerUpManager::Instance()->RVComebackAmmoBoost = 1.5f;
  game::References().BoosterManager->BoostAmmoProduction = 1;
  Generator().GenerateBullets(2, 1);
  EXPECT_EQ(Exit().Count(), 5);
  Generator().GenerateBullets(200, 4);
  // A request for 200 adds only 100 to the 5 already there, although bonuses are active: the
  // supply of that level is used up.
  EXPECT_EQ(Exit().Count(), 105);
  EXPECT_EQ(Exit().GetObject()->Get<game::Bullet>()->damage, 90);

  Generator().GenerateBullets(1, 5);
  Generator().StopBulletGeneration();
  Generator().GenerateBullets(1, 1);
  // GetObject took one item off the 105, and neither of the two later calls adds any.
  EXPECT_EQ(Exit().Count(), 104);
}

TEST_F(ConveyorTest, ABacklogIsNotDrawnUntilItLeavesThePile) {
  StartIdle({});
  std::vector<const engine::ModelRenderer*> renderers;
  for (int i = 0; i < 100; ++i) {
    engine::Object& item = engine::Object::Create("Ammunition");
    renderers.push_back(&item.Add<engine::ModelRenderer>());
    Turrets().Stack(item);
  }
  const auto drawn = [&] { return std::ranges::count_if(renderers, [](auto* each) { return each->IsLive(); }); };
  EXPECT_LT(drawn(), 30);

  // Taking an item makes its renderer live; clearing the pile then does the same for the 50 left,
  // which gives 100.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(Turrets().GetObject()->Get<engine::ModelRenderer>()->IsLive());
  Turrets().ClearStacker();
  EXPECT_EQ(drawn(), 100);
}

TEST_F(ConveyorTest, ASpeedUpSendsAnItemEveryFrame) {
  StartIdle({});
  Do("tap 0.5,0.3");
  Generator().GenerateBullets(30, 1);
  Do("frames 10");
  // One item leaves in each of the ten frames: 30 - 10 = 20.
  EXPECT_EQ(Exit().Count(), 20);
}

TEST_F(ConveyorTest, ANewRunLeavesNothingBehind) {
  StartIdle({Saved(5, 0)});
  Generator().GenerateBullets(60, 1);
  Do("tap Buy\nwait 3");
  ASSERT_TRUE(Exit().HasObject() && Turrets().HasObject());

  Toys().ResetGameInfo();
  // Items that were still on their way at the reset would have arrived by now and would show in
  // the counts.
  Do("wait 3");
  EXPECT_EQ(Exit().Count() + Turrets().Count(), 0);
  EXPECT_TRUE(Generator().GetObject().GetAllInChildren<game::Bullet>().empty());
  EXPECT_FALSE(At(5, 0) || InSlot(0));
  EXPECT_EQ(game::References().ammoBoxManager->currentAmmoBoxCount(), 0);
  EXPECT_EQ(Toys().Money(), 1);
  EXPECT_EQ(Toys().CurrentPrice(), 1);
}

}  // namespace
}  // namespace tests
