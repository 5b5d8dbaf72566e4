/*
 * Lets the autoplayer play the real game, once from a fresh start through the tutorial and once
 * from a prepared save, and checks the progress it leaves behind.
 */
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace drive {
namespace {

using game::Model;
using game::Progress;
using game::Rarity;
using game::TurretType;

class AutoplayTest : public tests::GameTest {};

TEST_F(AutoplayTest, FinishesTheTutorialByFollowingTheScreen) {
  Serve();
  Start();
  Do("autoplay 3600 until save.progression.onboardingStep == 19");
  EXPECT_EQ(Progress().totalRVwatched, 0);
  EXPECT_FALSE(game::Purchases().NoAd());
}

TEST_F(AutoplayTest, EquipsAndUpgradesTheBestTurretsAndPlaysTheFurthestWorld) {
  static constexpr TurretType kBest{Model::Piercing, Rarity::Epic};
  StartInMenu([](game::SaveContainer& save) {
    save.progression.bestChapterWave = {4, 1};
    save.progression.tokenDamage = 100;
    // Gives the player 15 turrets, five models in three rarities, so the autoplayer has to pick
    // `kBest` out of many.
    for (const Model model : {Model::Classic, Model::Sniper, Model::Riffle, Model::Fire, Model::Piercing}) {
      for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
        save.progression.turretsOwnedDic[{model, rarity}] = {};
      }
    }
  });
  Do("autoplay 120 until state == InGame");
  EXPECT_EQ(Progress().currentChapterNumber, 4);
  EXPECT_THAT(Progress().turretsEquiped, testing::Contains(kBest));
  // The check above guarantees at least one equipped turret, so this loop cannot pass by being
  // empty.
  for (const TurretType turret : Progress().turretsEquiped)
    EXPECT_GT(Progress().turretsOwnedDic[turret].damageLevel, 0);

  Do("autoplay 300 until save.progression.currentMaxTier >= 2");
  // Reaching the tier must not have ended the run and led back to the menu.
  EXPECT_FALSE(Can("autoplay 1 until state == Menu"));
}

}  // namespace
}  // namespace drive
