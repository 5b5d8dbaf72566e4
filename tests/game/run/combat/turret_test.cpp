/*
 * Covers turrets from their definitions to their behaviour in a fight. The first tests read curves
 * and rarity modifiers in the menu, without combat; the next ones equip a model, place enemies,
 * supply ammunition and compare health after a short run. Later ones change a save before it is
 * loaded and check which turrets and slots remain. The unlock rule at the end works on plain
 * numbers and a function that gives the waves of a world.
 */
#include "engine/core/global.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/combat/turrets/unlock_conditions.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/worlds/chapter_manager.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/game/run/combat/combat_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TurretTest = tests::CombatTest;

TEST_F(TurretTest, EveryDropHasADefinitionWhoseCurvesRiseAtEachLevel) {
  StartInMenu();
  EXPECT_EQ(Roster().TurretsDictionary.size(), 34u);
  for (int number = 1; number <= 10; ++number) {
    for (const TurretDropRate& drop : References().ChapterManager->TurretsDropPool(number)) {
      EXPECT_TRUE(Roster().Definition(drop.turretType)) << drop.turretType.ToString();
    }
  }
  for (const TurretSO* turret : Roster().turretDefinitions) {
    // Pointers to the member functions let one loop walk the three curves. Starting at level 1
    // compares each level with the one before, from 0 up to 60, and a flat step fails as well.
    for (const auto stat : {&TurretSO::Damage, &TurretSO::FireRate, &TurretSO::Health}) {
      for (int level = 1; level <= 60; ++level) {
        ASSERT_GT((turret->*stat)(level), (turret->*stat)(level - 1)) << turret->Name() << " " << level;
      }
    }
  }
}

TEST_F(TurretTest, RarityModifiesTheCurvesByTheModelsGroup) {
  StartInMenu();
  const TurretSO& common = *Roster().Definition({Model::Sniper, Rarity::Common});
  const TurretSO& rare = *Roster().Definition({Model::Sniper, Rarity::Rare});
  // Rarity multiplies damage but is added to fire rate and health, so a common damage of 10
  // becomes 15 and a health of 20 becomes 30.
  EXPECT_FLOAT_EQ(rare.Damage(7), common.Damage(7) * 1.5f);
  EXPECT_FLOAT_EQ(rare.FireRate(7), common.FireRate(7) + 0.5f);
  EXPECT_FLOAT_EQ(rare.Health(7), common.Health(7) + 10);
  // Levels outside 0 to 60 are read as the nearest end of the curve.
  EXPECT_EQ(common.Damage(-3), common.Damage(0));
  EXPECT_EQ(common.Health(99), common.Health(60));
  EXPECT_EQ(rare.FormatedTitle_Name_Rarity(), "Sniper <color=#00AAFF>(Rare)</color>");

  // The modifiers are read when asked for, so values set after loading still count. Freeze takes
  // the ice group's value, and Poison falls under the classic group.
  sdk::DynamicVariable<double>::Set("MODIFIER_ICE_EPIC_DAMAGE", 7);
  sdk::DynamicVariable<double>::Set("MODIFIER_CLASSIC_EPIC_DAMAGE", 9);
  EXPECT_EQ(Roster().Definition({Model::Freeze, Rarity::Epic})->DamageRarityModifier(), 7);
  EXPECT_EQ(Roster().Definition({Model::Poison, Rarity::Epic})->DamageRarityModifier(), 9);
  // A factor of 1 leaves the damage as it is.
  EXPECT_EQ(Roster().Definition({Model::VIP, Rarity::Legendary})->DamageRarityModifier(), 1);
}

TEST_F(TurretTest, EachModelHitsWithItsOwnDamageAndSpeciality) {
  const struct {
    Model model;
    DamageType status = DamageType::standard;
    /// Of the shot's damage, at the hit: a burn or a poison ticks at once.
    float share = 1;
    // Part of the shot's damage that reaches the second enemy, which stands four units behind the
    // first.
    float shareBehind = 0;
  } cases[] = {
      {Model::Classic},
      {Model::Sniper},
      {Model::Riffle},
      {Model::MultiTarget},
      {Model::Freeze, DamageType::freezing},
      {Model::RiffleFreeze, DamageType::freezing},
      {Model::Fire, DamageType::burning, 1.25f},
      {Model::RiffleFire, DamageType::burning, 1.25f},
      {Model::Electric, DamageType::electric},
      {Model::Poison, DamageType::poison, 1.125f},
      {Model::Piercing, DamageType::standard, 1, 1},
      {Model::VIP, DamageType::standard, 1, 0.1f},
  };
  StartQuiet();
  // A roll of 5 lies within the special chance of the models in the table, so their effect shows
  // on the first shot.
  LoadDice(5);
  for (const auto& [model, status, share, shareBehind] : cases) {
    SCOPED_TRACE(engine::EnumName(model));
    const float damage =
        20 + Equip({model, model == Model::VIP ? Rarity::Legendary : Rarity::Common}).turretSO->Damage(0);
    const auto enemies = Stand({{0, 0, 18}, {0, 0, 22}});
    FireOnce();
    // Long enough for the projectile to land, and short enough that a burn or poison has ticked
    // only once. A burning shot of 40 thus costs 40 * 1.25 = 50.
    Session().RunSeconds(0.4);
    EXPECT_FLOAT_EQ(enemies[0]->CurrentHealth(), kEnemyHealth - damage * share);
    EXPECT_EQ(enemies[0]->Status(), status);
    EXPECT_FLOAT_EQ(enemies[1]->CurrentHealth(), kEnemyHealth - damage * shareBehind);
  }
}

TEST_F(TurretTest, TwoGunsTakeATargetEachAndTheLeftFiresFirst) {
  StartQuiet();
  const TurretSO& twin = *Equip({Model::MultiTarget, Rarity::Common}).turretSO;
  const float damage = 20 + twin.Damage(0);
  const auto enemies = Stand({{5, 0, 16}, {-3, 0, 20}, {0, 0, 30}});
  // Three shots go left, right, left. The left gun's target at x = -3 is therefore hit twice and
  // the one at x = 5 once, while the third enemy finds no gun free.
  Supply(3);
  Session().RunSeconds(3 / twin.FireRate(0));
  EXPECT_FLOAT_EQ(enemies[0]->CurrentHealth(), kEnemyHealth - damage);
  EXPECT_FLOAT_EQ(enemies[1]->CurrentHealth(), kEnemyHealth - 2 * damage);
  EXPECT_EQ(enemies[2]->CurrentHealth(), kEnemyHealth);
}

TEST_F(TurretTest, HoldsItsFireWithoutATargetInRangeAndInTheBoosterLesson) {
  StartQuiet();
  // With no places given, the whole crowd is sent far out of range, so the item must stay in the
  // pile.
  Stand({});
  Supply(1);
  Session().RunSeconds(2);
  EXPECT_TRUE(Slot(0).lastStacker->HasObject());

  // Now an enemy is in range, so only the onboarding step can hold the fire.
  Progress().onboardingStep = 14;
  Stand({{0, 0, 20}});
  Session().RunSeconds(2);
  EXPECT_TRUE(Slot(0).lastStacker->HasObject());
}

TEST_F(TurretTest, AFallenTurretSendsItsEnemiesOnAndIsRevivedOnceARun) {
  StartQuiet();
  sdk::DynamicVariable<bool>::Set("RV_REVIVE_INDIVIDUAL_TURRET", true);
  Progress().tickets = 2;
  Turret& second = Equip({Model::Sniper, Rarity::Common}, 1);
  const auto enemies = Stand({{0, 0, 20}, {3, 0, 20}});
  // An attack costs 5 health, so exactly one is enough to bring this turret down.
  second.SetCurrentHealth(5);
  for (Enemy* enemy : enemies) enemy->SetTarget(&second);

  enemies[0]->Attack();
  EXPECT_TRUE(second.IsDead);
  // The other enemy was also aiming at the fallen turret and has to move on to one that still
  // stands.
  EXPECT_EQ(enemies[1]->Target(), &Slot(0));
  Session().RunSeconds(0.5);
  EXPECT_TRUE(Shows("-5"));

  Do("tap ReviveTurret");
  EXPECT_FALSE(second.IsDead);
  EXPECT_EQ(second.CurrentHealth(), second.MaxHealth());
  second.TakeDamage(1000);
  // The turret has fallen again, but its one revival in this run is spent, so the button is no
  // longer offered.
  EXPECT_FALSE(Can("tap ReviveTurret"));
}

TEST_F(TurretTest, AHitOnAnEmptySlotIsIgnored) {
  StartQuiet([](SaveContainer& save) {
    // With 10 health left, the hit of 10 below brings down the only turret owned, and RandomTarget
    // can then return nothing but a void slot.
    save.progression.turretsOwnedDic[kClassic].currentHealth = 10;
    save.progression.turretsEquiped[1] = kClassic;
  });
  Enemy& enemy = *Stand({{0, 0, 20}})[0];
  Slot(1).TakeDamage(10);
  enemy.SetTarget(Roster().RandomTarget());
  ASSERT_TRUE(enemy.Target()->IsVoid);
  enemy.Attack();
  // Hurting a void slot must not add a record under the type None to the owned turrets.
  EXPECT_EQ(Progress().turretsOwnedDic.size(), 1u);
}

TEST_F(TurretTest, SlotsThatASaveGotWrongAreEmptiedAndTheStarterStepsIn) {
  // No definition exists for this pair, so the save owns and equips something the game cannot
  // build.
  const TurretType undefined{Model::Sniper, Rarity::Legendary};
  StartQuiet([&](SaveContainer& save) {
    save.progression.turretsOwnedDic[undefined] = {};
    // The third slot is wrong in another way: that turret is defined but not owned.
    save.progression.turretsEquiped = {TurretType::None, undefined, {Model::Fire, Rarity::Rare}};
    save.progression.healthUpgradeLevel[0] = 4;
  });
  EXPECT_THAT(Progress().turretsEquiped, ElementsAre(kClassic, TurretType::None, TurretType::None));
  EXPECT_THAT(Roster().OwnedTurretDefinitions(), ElementsAre(Roster().Definition(kClassic)));
  // The undefined turret adds no health. The sum is that of the starter alone, at the health level
  // 4 saved for the first slot.
  EXPECT_EQ(Roster().CurrentHealthSum(), Roster().Definition(kClassic)->Health(4));
}

TEST_F(TurretTest, ANewTurretTakesAnOpenSlotOnly) {
  // This progress opens the second slot and leaves the third closed.
  StartInMenu([](SaveContainer& save) { save.progression.bestChapterWave = {2, 14}; });
  const TurretType fire{Model::Fire, Rarity::Common};
  Roster().AddTurret(fire, 1, 2, 3, true);
  // Adding the same type again is refused with a log entry. The zeros must not overwrite the
  // earlier levels, so its health below is still that of level 3.
  Roster().AddTurret(fire, 0, 0, 0, true);
  Roster().DEBUG_AddTurret(Model::Freeze, Rarity::Epic);
  EXPECT_THAT(Progress().turretsEquiped, ElementsAre(kClassic, fire, TurretType::None));
  // The Freeze turret is owned without being equipped, since no open slot was left for it.
  EXPECT_EQ(Progress().turretsOwnedDic.size(), 3u);
  EXPECT_EQ(Progress().turretsOwnedDic.at(fire).currentHealth, Roster().Definition(fire)->Health(3));
  EXPECT_TRUE(log.Contains("Turret Fire_Common is already owned."));
}

// The remote text is read by its rule, which takes four numbers within their ranges; these are what the rule leaves.
TEST(UnlockConditions, AreTakenOrRefusedWithTheReason) {
  const engine::GlobalScope globals;
  // World 1 has 10 waves and world 2 has 15, so the first list below sits exactly on both limits
  // and is accepted. Beyond world 10 the answer is -1, which refuses world 11 even at wave 1.
  const auto waves = [](int world) { return world > 10 ? -1 : 5 + 5 * world; };
  const auto taken = UnlockConditions::From(std::vector{1, 10, 2, 15}, waves);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->second, (ChapterWavePair{1, 10}));
  EXPECT_EQ(taken->third, (ChapterWavePair{2, 15}));
  EXPECT_FALSE(UnlockConditions::From(std::vector{1, 1, 11, 1}, waves));

  // Each list breaks one rule: too few numbers, two equal points where the second turret must come
  // first, wave 11 of 10, and wave 16 of 15.
  const std::pair<std::vector<int>, const char*> refused[] = {
      {{1, 10, 2}, "[1,10,2]: only 3 elements found."},
      {{2, 5, 2, 5}, "strictly before the third turret."},
      {{1, 11, 2, 5}, "second turret is greater than the number of waves in the chapter 1"},
      {{1, 10, 2, 16}, "third turret is greater than the number of waves in the chapter 2"},
  };
  for (const auto& [numbers, reason] : refused) {
    // A new capture for each case keeps the errors of earlier lists out, so exactly one message is
    // expected.
    const tests::LogCapture log;
    EXPECT_FALSE(UnlockConditions::From(numbers, waves));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace game
