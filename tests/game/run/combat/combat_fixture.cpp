/*
 * Builds combat scenes out of the running game: a run on a test's own world, turrets in slots,
 * enemies at fixed places, piled ammunition and fixed dice. A test starts the run first, since the
 * other helpers work on the managers that it brings up, then equips and places, and last supplies
 * ammunition or hits an enemy directly. Session time moves within Stand and FireOnce, so effects
 * already running go on during those calls.
 */
#include "tests/game/run/combat/combat_fixture.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/combat/turrets/bullet_to_fire.h"
#include "game/run/conveyor/stacker.h"

namespace tests {
namespace {

class LoadedDice final : public engine::RandomGenerator {
 public:
  explicit LoadedDice(float percent) : percent(percent) {}

  // The cast cuts the fraction off: at 0.5 percent, Range(0, 100) gives 0 while Value gives 0.005.
  int Range(int min, int max) override { return min + static_cast<int>(static_cast<float>(max - min) * percent / 100); }
  float Value() override { return percent / 100; }

 private:
  float percent;
};

}  // namespace

void CombatTest::StartCountdown(const SaveChange& change) {
  StartInRun(change);
  // The chapter points at the fixture's member, so a test can still edit rates and health after
  // the start; enemies spawned later use them.
  Waves().currentChapter = &world;
}

void CombatTest::StartQuiet(const SaveChange& change) {
  StartCountdown(change);
  Waves().StopWaves(false);
}

game::Turret& CombatTest::Equip(game::TurretType type, int slot) {
  // Assigning an empty record also discards the levels and health of a turret that was already
  // owned.
  game::Progress().turretsOwnedDic[type] = {};
  game::Progress().turretsEquiped[slot] = type;
  Slot(slot).InitTurretType(Roster().Definition(type));
  Slot(slot).ResetHealth(true);
  return Slot(slot);
}

std::vector<game::Enemy*> CombatTest::Stand(const std::vector<engine::Vec3>& positions) {
  Pool().RemoveAllActiveEnemies();
  Pool().Onboarding_SpawnBigWave();
  Pool().Onboarding_SlowDebuffAllEnemies(0);

  // The rest of the crowd waits beyond any turret's range.
  std::vector<game::Enemy*> placed;
  for (game::Enemy* enemy : Pool().activeEnemies()) {
    const bool isWanted = placed.size() < positions.size();
    enemy->GetObject().SetActive(false);
    enemy->GetObject().SetPosition(isWanted ? positions[placed.size()] : engine::Vec3(0, 0, 900));
    enemy->GetObject().SetActive(true);
    // The factor of 0 is given again after the reactivation, so that the enemy stands still
    // whatever its activation does to its speed.
    enemy->Onboarding_ApplySlowDebuff(0);
    if (isWanted) placed.push_back(enemy);
  }
  // They grow to their size, and the guns come round.
  Session().RunSeconds(0.4);
  return placed;
}

void CombatTest::Supply(int count, float damage) {
  for (int index = 0; index < count; ++index) {
    engine::Object& item = engine::Object::Create("Ammunition");
    item.Add<game::Bullet>().damage = damage;
    Slot(0).lastStacker->Stack(item);
  }
}

std::vector<game::BulletSetup> CombatTest::FireOnce() {
  Supply(1);
  // The pile should be empty beforehand, because the wait ends only when the last item is gone and
  // leftovers would be fired as well.
  EXPECT_TRUE(Session().RunUntil([] { return !Slot(0).lastStacker->HasObject(); }, 3));
  return Projectiles();
}

void CombatTest::LoadDice(float percent) { engine::Random::Replace(std::make_unique<LoadedDice>(percent)); }

void CombatTest::Hit(game::Enemy& enemy, const game::BulletSetup& shot) {
  enemy.TakeDamage(shot.damage, shot.turretIndex, shot, shot.damageType, shot.deathType, false, shot.AoEDamage);
}

std::vector<game::BulletSetup> CombatTest::Projectiles() {
  std::vector<game::BulletSetup> setups;
  for (const auto* projectile : Roster().GetObject().GetAllInChildren<game::BulletToFire>())
    setups.push_back(projectile->setup);
  return setups;
}

}  // namespace tests
