/*
 * Hits single enemies and small groups with hand-made shots and checks what follows: statuses and
 * their ticks, deaths that spread or burst, rewards, and reuse from the pool. Most tests place
 * enemies with Stand, which holds them still, then call Hit or Die and let the session run as long
 * as an effect lasts. World rates and dice are set before the step that reads them. The tier
 * choice is checked apart from a run, on plain lists of rates.
 */
#include <algorithm>

#include "engine/core/global.h"
#include "tests/game/run/combat/combat_fixture.h"

namespace game {
namespace {

class EnemyTest : public tests::CombatTest {
 protected:
  /// Eight enemies within reach of the first one's nova.
  std::vector<Enemy*> Pack() {
    // The seven neighbours stand 2 or about 2.8 units from the first enemy, more than the four or
    // five that one effect reaches, so the limits show.
    return Stand({{0, 0, 25}, {2, 0, 25}, {-2, 0, 25}, {0, 0, 27}, {0, 0, 23}, {2, 0, 27}, {-2, 0, 27}, {2, 0, 23}});
  }
};

TEST_F(EnemyTest, AStatusRunsItsCourseAndKeepsOthersOut) {
  // Speed is a factor on the full speed, and the total includes the hit of 40. Burning adds ten
  // ticks of a quarter of the hit, 40 + 10 * 10 = 140, and poison ten of an eighth, 40 + 10 * 5 =
  // 90; the first tick comes with the hit.
  const struct {
    DamageType status;
    float speed, seconds, totalDamage;
  } cases[] = {{DamageType::burning, 1, 4.5f, 140},
               {DamageType::freezing, 0.5f, 5, 40},
               {DamageType::electric, 0, 2, 40},
               {DamageType::poison, 0.7f, 4.5f, 90}};
  StartQuiet();
  for (const auto& [status, speed, seconds, totalDamage] : cases) {
    SCOPED_TRACE(static_cast<int>(status));
    Enemy& enemy = *Stand({{0, 0, 60}})[0];
    // Stand leaves a speed factor of 0, which would make each speed comparison below 0 against 0.
    // This call lets the enemy move again.
    enemy.ApplySlowDebuff();
    const float fullSpeed = enemy.RecalculateSpeed();
    Hit(enemy, {.damage = 40, .damageType = status});
    Session().RunSeconds(seconds - 0.1);
    // A second status a tenth of a second before the end must neither replace the first nor
    // prolong it, so 0.7 seconds later the enemy is back to standard.
    Hit(enemy, {.damageType = DamageType::freezing});
    EXPECT_EQ(enemy.Status(), status);
    EXPECT_FLOAT_EQ(enemy.RecalculateSpeed(), fullSpeed * speed);

    Session().RunSeconds(0.7);
    EXPECT_EQ(enemy.Status(), DamageType::standard);
    EXPECT_EQ(enemy.RecalculateSpeed(), fullSpeed);
    EXPECT_EQ(enemy.CurrentHealth(), kEnemyHealth - totalDamage);
  }
}

TEST_F(EnemyTest, BoostersOverrideAStatusForTenSeconds) {
  StartQuiet();
  // Health and rates must be in place before Stand spawns the crowd. The second tier gets the
  // whole rate, so the enemy starts with 500.
  world.enemiesHealth = {100, 500};
  world.waves[0].enemyRates = {0, 100};
  Enemy& enemy = *Stand({{0, 0, 60}})[0];
  enemy.ApplySlowDebuff();
  const float fullSpeed = enemy.RecalculateSpeed();
  Hit(enemy, {.damageType = DamageType::electric});
  Pool().FreezeAllEnemies();
  EXPECT_FLOAT_EQ(enemy.RecalculateSpeed(), fullSpeed * 0.33f);

  Pool().PoisonAllEnemies();
  Session().RunSeconds(10.1);
  // The poison booster has taken 200 of the 500, and it has also ended the slowness of the freeze
  // before it.
  EXPECT_EQ(enemy.CurrentHealth(), 300);
  EXPECT_EQ(enemy.RecalculateSpeed(), fullSpeed);
}

TEST_F(EnemyTest, AFirstTickThatKillsPaysOnce) {
  StartQuiet();
  for (const DamageType status : {DamageType::burning, DamageType::poison}) {
    Enemy& enemy = *Stand({{0, 0, 20}})[0];
    const float money = Progress().money;
    const int kills = Progress().currentWaveEnemiesKilled;
    // An eighth of this damage is still the full health, so the first poison tick would kill by
    // itself, as would the larger burning tick. Hit and tick together must still count as one
    // kill.
    Hit(enemy, {.damage = 8 * kEnemyHealth, .damageType = status});
    EXPECT_EQ(Progress().money, money + static_cast<float>(enemy.killPrice));
    EXPECT_EQ(Progress().currentWaveEnemiesKilled, kills + 1);
  }
}

TEST_F(EnemyTest, ANewLifeKeepsNothingOfTheLast) {
  StartQuiet();
  Enemy* enemy = Stand({{0, 0, 20}})[0];
  Hit(*enemy, {.damage = kEnemyHealth, .damageType = DamageType::electric, .deathType = DeathType::freezing});
  Session().RunSeconds(1.1);
  Pool().RemoveAllActiveEnemies();
  Waves().ResumeEnemyGeneration();
  // The checks below mean something only if the pool hands out the very enemy that died.
  ASSERT_EQ(Pool().activeEnemies().front().Get(), enemy);
  EXPECT_GT(enemy->RecalculateSpeed(), 0);
  EXPECT_EQ(enemy->Status(), DamageType::standard);
  EXPECT_EQ(enemy->killingBullet.damage, 0);
}

TEST_F(EnemyTest, TokenDropsAreRoundedUpAfterTheirBonuses) {
  StartQuiet();
  world.tokenRates[0] = 50;
  world.tokenDrops[0] = 3;
  PowerUps().RVTokenBoost = 1.5f;
  LoadDice(10);
  const auto enemies = Pack();
  enemies[0]->Die(true);
  // A roll of 10 is under the rate of 50, so tokens drop: 3 * 1.5 = 4.5, rounded up to 5.
  EXPECT_EQ(Progress().tokenDamage_CurrentWave, 5);
  Purchases().tokenRunBonusPurchased = true;
  enemies[1]->Die(true);
  // The purchase doubles the amount before the rounding: 3 * 1.5 * 2 = 9, whereas doubling the
  // rounded 5 would give 10.
  EXPECT_EQ(Progress().tokenDamage_CurrentWave, 5 + 9);
  LoadDice(50);
  enemies[2]->Die(true);
  // A roll equal to the rate drops nothing, so the sum stays.
  EXPECT_EQ(Progress().tokenDamage_CurrentWave, 5 + 9);
}

TEST_F(EnemyTest, AtTheLineItHurtsItsTurretAndPaysNothing) {
  StartQuiet();
  Enemy& enemy = *Stand({{0, 0, 13}})[0];
  const float money = Progress().money;
  enemy.ApplySlowDebuff();
  ASSERT_TRUE(Session().RunUntil([&] { return !enemy.IsLive(); }, 5));
  EXPECT_EQ(Slot(0).CurrentHealth(), Slot(0).MaxHealth() - 5);
  EXPECT_EQ(Progress().money, money);
  // Reaching the line counts towards the wave's kills although it pays no money, so the wave's
  // count still moves on.
  EXPECT_EQ(Progress().currentWaveEnemiesKilled, 1);
}

TEST_F(EnemyTest, AnElementalDeathSpreadsItsStatusToFourNeighbours) {
  const struct {
    DeathType death;
    DamageType status;
    float firstTick;
  } cases[] = {{DeathType::burning, DamageType::burning, 250},
               {DeathType::freezing, DamageType::freezing, 0},
               {DeathType::electric, DamageType::electric, 0},
               {DeathType::poison, DamageType::poison, 125}};
  StartQuiet();
  for (const auto& [death, status, firstTick] : cases) {
    const auto enemies = Pack();
    Hit(*enemies[0], {.damage = kEnemyHealth, .deathType = death});
    EXPECT_EQ(std::ranges::count(enemies, status, &Enemy::Status), 4);
    // The status is passed on with the damage of the killing shot: of 1000, burning ticks a
    // quarter at once and poison an eighth.
    EXPECT_EQ(enemies[1]->CurrentHealth(), kEnemyHealth - firstTick);
    Session().RunSeconds(1.1);
  }
}

TEST_F(EnemyTest, ADeathWithoutAKillingShotBurstsWithTheShotThatMarkedIt) {
  StartQuiet();
  const auto enemies = Stand({{0, 0, 25}, {0, 0, 35}});
  Hit(*enemies[0], {.damage = 7, .deathType = DeathType::bullet});
  Hit(*enemies[0], {.damage = 9, .deathType = DeathType::burning});
  enemies[0]->Die(false);
  // The first hit marked the enemy for a bullet burst; the later burning mark does not replace it.
  EXPECT_EQ(Projectiles().size(), 12u);
  Session().RunSeconds(2.1);
  // The neighbour ten units away loses 7, the damage of the marking shot, and not the 9 of the
  // later one.
  EXPECT_EQ(enemies[1]->CurrentHealth(), kEnemyHealth - 7);
  EXPECT_TRUE(Projectiles().empty());
}

TEST_F(EnemyTest, ASplashHitsFiveOthersWhileANovaIsFree) {
  StartQuiet();
  const auto enemies = Pack();
  for (int hit = 0; hit < 60; ++hit) Hit(*enemies[0], {.damage = 10, .AoEDamage = true});
  EXPECT_EQ(enemies[0]->CurrentHealth(), kEnemyHealth - 600);
  // No frame runs between the hits, so novas in use do not come free again. Once none is left, a
  // hit harms its target only, and the five neighbours stop at 50 while the target loses the full
  // 600.
  EXPECT_EQ(std::ranges::count(enemies, kEnemyHealth - 50, &Enemy::CurrentHealth), 5);
  EXPECT_EQ(std::ranges::count(enemies, kEnemyHealth, &Enemy::CurrentHealth), 2);
}

TEST(EnemyTiers, FollowTheRunningSumOfTheRates) {
  const engine::GlobalScope globals;
  // The sums are 60, 85, 95 and 100, and a roll belongs to the first sum above it: 59 gives tier
  // 0, 60 tier 1 and 95 tier 3. With rates that end at 90, a roll of 90 finds no tier.
  EXPECT_EQ(EnemyPool::TierForRoll({60, 25, 10, 5}, 59), 0);
  EXPECT_EQ(EnemyPool::TierForRoll({60, 25, 10, 5}, 60), 1);
  EXPECT_EQ(EnemyPool::TierForRoll({60, 25, 10, 5}, 95), 3);
  EXPECT_EQ(EnemyPool::TierForRoll({60, 30}, 90), std::nullopt);
}

}  // namespace
}  // namespace game
