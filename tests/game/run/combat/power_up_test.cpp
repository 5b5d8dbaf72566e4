/*
 * Sets power-up levels in a running game and reads their effect from the projectiles fired, or
 * from health, speed, tokens and ammunition. Dice are loaded so that a chance surely succeeds or
 * fails, and levels are reset where one power-up must act alone. Several tests combine bonuses to
 * fix the order in which sums and factors apply. The last one looks at level limits and at saved
 * levels outside the table.
 */
#include <algorithm>
#include <map>

#include "game/run/combat/turrets/turret_so.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/conveyor/stacker.h"
#include "tests/game/run/combat/combat_fixture.h"

namespace game {
namespace {

using enum PowerUpTypes;
using PowerUpTest = tests::CombatTest;

// Reduces a shot to the parts that power-ups change, so that tuples can be compared; the turret
// index and the splash flag stay out of it.
auto Fields(const BulletSetup& shot) {
  return std::tuple(shot.damage, shot.bouncing, shot.piercing, shot.damageType, shot.deathType);
}

TEST_F(PowerUpTest, EachOneChangesTheShotInItsOwnWayOnly) {
  StartQuiet();
  // Such a low percentage makes a roll of 0 to 100 come out as 0, so that even small chances
  // succeed.
  LoadDice(0.5f);
  // Berserker adds damage only to a hurt turret, so the slot goes down to half its health.
  Slot(0).SetCurrentHealth(Slot(0).MaxHealth() / 2);
  // The item's own 20 plus the turret's damage at level 0 is what a shot does without any
  // power-up.
  const float plain = 20 + Slot(0).turretSO->Damage(0);
  const std::map<PowerUpTypes, BulletSetup> changed{
      {piercingShot, {.damage = plain, .piercing = true}},
      {bouncingShot, {.damage = plain, .bouncing = true}},
      {freezingShot, {.damage = plain, .damageType = DamageType::freezing}},
      {burningShot, {.damage = plain, .damageType = DamageType::burning}},
      {electricShot, {.damage = plain, .damageType = DamageType::electric}},
      {poisonShot, {.damage = plain, .damageType = DamageType::poison}},
      {instakillShot, {.damage = plain, .damageType = DamageType::instakill}},
      {freezingDeath, {.damage = plain, .deathType = DeathType::freezing}},
      {burningDeath, {.damage = plain, .deathType = DeathType::burning}},
      {electricDeath, {.damage = plain, .deathType = DeathType::electric}},
      {poisonDeath, {.damage = plain, .deathType = DeathType::poison}},
      {bulletDeath, {.damage = plain, .deathType = DeathType::bullet}},
      {criticalShot, {.damage = plain * 3}},
      {attackBoost, {.damage = plain + 1}},
      {berserkerAttack, {.damage = plain + 2}},
  };
  // Types missing from the map above are expected to leave the shot plain. The fixed size makes a
  // newly added type fail here until someone decides which kind it is.
  ASSERT_EQ(PowerUps().powerUpsDictionary.size(), 24u);
  for (const auto& [type, definition] : PowerUps().powerUpsDictionary) {
    SCOPED_TRACE(engine::EnumName(type));
    const Enemy& enemy = *Stand({{0, 0, 20}})[0];
    // Without this the levels of earlier rounds would add up, and the shot would show several
    // effects.
    SetAllSavedLevels(0);
    PowerUps().SetPowerUp(type, 1);
    const std::vector<BulletSetup> shots = FireOnce();
    ASSERT_EQ(shots.size(), type == multipleShot ? 3u : 1u);
    EXPECT_EQ(Fields(shots[0]), Fields(changed.contains(type) ? changed.at(type) : BulletSetup{.damage = plain}));
    // The projectiles need time to land; FireOnce returns while they are still in the air.
    Session().RunSeconds(2.1);
    EXPECT_EQ(enemy.IsDead(), type == instakillShot);
  }
}

TEST_F(PowerUpTest, HitEffectsShareOneRollAfterTheTurretsOwn) {
  StartQuiet();
  const int own = Equip({Model::Electric, Rarity::Common}).stats().specialDamageChance;
  PowerUps().Upgrade(burningShot);
  PowerUps().Upgrade(poisonShot);
  Stand({{0, 0, 14}});
  // The offsets are counted from the turret's own chance. If that were 20, rolls of 19, 29, 31 and
  // 41 would give electric, burning, poison and standard: the chances lie end to end on one roll,
  // the turret's first.
  const std::pair<int, DamageType> rolls[] = {
      {-1, DamageType::electric}, {9, DamageType::burning}, {11, DamageType::poison}, {21, DamageType::standard}};
  for (const auto& [above, effect] : rolls) {
    LoadDice(static_cast<float>(own + above));
    EXPECT_EQ(FireOnce().at(0).damageType, effect);
  }
}

TEST_F(PowerUpTest, DamageAddsUpBeforeItIsMultiplied) {
  StartQuiet();
  LoadDice(5);
  PowerUps().SetPowerUp(attackBoost, 2);
  // At full health this adds nothing, which is why the expected sum holds only the 2 from
  // attackBoost.
  PowerUps().SetPowerUp(berserkerAttack, 1);
  PowerUps().SetPowerUp(criticalShot, 1);
  PowerUps().RVDamageBoost = 2;
  PowerUps().RVComebackDamageBoost = 1.25f;
  Stand({{0, 0, 20}});
  // With a turret damage of 10 this would be (20 + 2 + 10) * 3 * 2 * 1.25 = 240.
  EXPECT_FLOAT_EQ(FireOnce().at(0).damage, (20 + 2 + Slot(0).turretSO->Damage(0)) * 3 * 2 * 1.25f);
}

TEST_F(PowerUpTest, AMultipleShotFansOutAndABounceGoesOnFiveTimes) {
  const auto countHit = [](const std::vector<Enemy*>& enemies) {
    return std::ranges::count_if(enemies, [](const Enemy* enemy) { return enemy->CurrentHealth() < kEnemyHealth; });
  };
  StartQuiet();
  LoadDice(5);
  PowerUps().SetPowerUp(multipleShot, 1);
  // The side enemies stand four units off the middle one, so that each of the three projectiles
  // finds its own target.
  const auto row = Stand({{0, 0, 30}, {-4, 0, 31}, {4, 0, 31}});
  FireOnce();
  Session().RunSeconds(1);
  EXPECT_EQ(countHit(row), 3);

  // Multiple shots would start several chains at once, so the level goes back to 0 before the
  // bounce is tried.
  SetAllSavedLevels(0);
  PowerUps().SetPowerUp(bouncingShot, 1);
  std::vector<engine::Vec3> chain;
  for (int index = 0; index < 8; ++index) chain.emplace_back(4 * index, 0, 16);
  const auto enemies = Stand(chain);
  FireOnce();
  Session().RunSeconds(2);
  // The first hit and five bounces make six, which leaves the last two of the eight enemies
  // unhurt.
  EXPECT_EQ(countHit(enemies), 6);
}

TEST_F(PowerUpTest, FireRateIsAddedAndThenMultiplied) {
  StartQuiet();
  PowerUps().Upgrade(fireRateBoost);
  PowerUps().RVFireRateBoost = 2;
  Stand({{0, 0, 20}});
  // Items without damage keep adding only the turret's own, so the target lasts longer while the
  // rate is measured.
  Supply(21, 0);
  const double start = engine::Clock::Time();
  Session().RunUntil([] { return !Slot(0).lastStacker->HasObject(); }, 30);
  // Each shot drops what its last frames exceed the period by.
  const double period = (engine::Clock::Time() - start) / 21;
  // The tolerance is one-sided in effect: the measured period may exceed the ideal one by up to
  // 0.04 seconds but may not be shorter.
  EXPECT_NEAR(period - 1 / ((Slot(0).turretSO->FireRate(0) + 0.5) * 2), 0.02, 0.02);
}

TEST_F(PowerUpTest, HealthSlownessTokensAndAmmunitionActAtOnce) {
  StartQuiet();
  LoadDice(5);
  const float health = Slot(0).MaxHealth();
  Slot(0).TakeDamage(5);
  PowerUps().Upgrade(healthBoost);
  // The maximum grows by a quarter and the damage taken stays 5: a turret of 20 goes from 15 to 25
  // - 5 = 20.
  EXPECT_FLOAT_EQ(Slot(0).CurrentHealth(), health * 1.25f - 5);

  Enemy& enemy = *Stand({{0, 0, 20}})[0];
  // The enemy must leave its standstill first, because 0.9 of a zero speed would prove nothing.
  enemy.ApplySlowDebuff();
  const float speed = enemy.RecalculateSpeed();
  PowerUps().Upgrade(slowDebuff);
  EXPECT_FLOAT_EQ(enemy.RecalculateSpeed(), speed * 0.9f);

  PowerUps().SetPowerUp(tokenBoost, 3);
  enemy.Die(true);
  // The fixture's world sets no token rates, so the three tokens come from the power-up.
  EXPECT_EQ(Progress().tokenDamage_CurrentWave, 3);

  int produced = 0;
  References().bulletGenerator->onBulletGenerated.Subscribe(&enemy, [&](int count) { produced = count; });
  PowerUps().SetPowerUp(boxesBoost, 2);
  References().bulletGenerator->GenerateBullets(1, 1);
  EXPECT_EQ(produced, 3);
}

TEST_F(PowerUpTest, LevelsHaveTheirLimitsAndASavedOneBeyondTheTableIsClamped) {
  StartQuiet();
  const std::pair<PowerUpTypes, int> limits[] = {
      {electricShot, 5}, {slowDebuff, 9}, {instakillShot, 10}, {boxesBoost, 10}};
  for (const auto& [type, limit] : limits) {
    // One level below the limit is not maxed yet; the upgrade that follows reaches it, and -1 then
    // says that no next value exists.
    SavedLevel(type) = limit - 1;
    EXPECT_FALSE(PowerUps().PowerUpMaxed(type));
    PowerUps().Upgrade(type);
    EXPECT_EQ(PowerUps().GetNextValue(type), -1);
  }
  EXPECT_EQ(PowerUps().ActivePowerups().size(), 4u);

  SetAllSavedLevels(1000);
  // This one still accepts upgrades at 1000, unlike the four above.
  EXPECT_FALSE(PowerUps().PowerUpMaxed(attackBoost));
  // A level past the table reads its last entry, 50, and a negative one counts as level 0.
  EXPECT_EQ(PowerUps().UpgradeChance(burningShot), 50);
  SetAllSavedLevels(-7);
  EXPECT_EQ(PowerUps().UpgradeChance(burningShot), 0);
  // No save can hold them: the next commit mends them, and says so.
  AllowErrors();
}

}  // namespace
}  // namespace game
