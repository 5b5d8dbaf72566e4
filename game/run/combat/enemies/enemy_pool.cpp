/*
 * Sends out the enemies of a wave and keeps the list of those on the field. Spawn checks what the
 * wave has left; SendEnemy then draws a tier, takes a copy from its pool, sets the loot, shows it
 * and gives it a turret. Deaths and attacks come back as events to Remove, which sends the next
 * enemy, so losses drive the wave forward. The mass actions walk the same list and must allow for
 * kills that change it.
 */
#include "game/run/combat/enemies/enemy_pool.h"

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/effects/effect_pools.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

constexpr int kTokenKinds = 3;
constexpr float kSpawnScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr int kBigWaveSize = 30;
constexpr float kBigWaveSpeed = 0.3f;

/// The tutorial's first enemies come without end, one at a time.
bool EnemiesCountForWave() { return Progress().onboardingStep > NewOnboardingManager::AskToMergeBox; }

void SetLoot(Enemy& enemy, const World& world, int tierIndex) {
  enemy.AttributeRandomToken(static_cast<Token>(engine::Random::Range(0, kTokenKinds)));
  enemy.tokenDropRate = world.tokenRates[tierIndex];
  enemy.tokenDropQuantity =
      engine::SaturatingAdd(world.tokenDrops[tierIndex], DVR::ADDITIONAL_TOKEN_DROPPED_BY_ENEMIES());
}

void ShowAt(Enemy& enemy, engine::Vec3 position) {
  engine::Object& object = enemy.GetObject();
  object.SetPosition(position);
  object.SetRotation(engine::LookRotation(-engine::kForward));
  object.SetLocalScale(kSpawnScale);
  // Shown only once it is placed, so that OnEnable already finds the enemy at its new position.
  object.SetActive(true);
  // A tween left on a reused object would otherwise pull at the scale together with the new one.
  engine::tween::Kill(object);
  engine::tween::Scale(object, enemy.scale, kGrowSeconds);
}

}  // namespace

void EnemyPool::Describe(engine::Type<EnemyPool>& type) {
  type.Field("enemyTier1Prefab", &EnemyPool::enemyTier1Prefab);
  type.Field("enemyTier2Prefab", &EnemyPool::enemyTier2Prefab);
  type.Field("enemyTier3Prefab", &EnemyPool::enemyTier3Prefab);
  type.Field("enemyTier4Prefab", &EnemyPool::enemyTier4Prefab);
  type.Field("spawnPositions", &EnemyPool::spawnPositions);
  type.Field("enemyGenerator", &EnemyPool::enemyGenerator);
}

std::optional<int> EnemyPool::TierForRoll(const ByEnemyTier<float>& rates, int roll) {
  // The qualifier selects the free function; without it, this member would call itself.
  return game::TierForRoll(rates, roll);
}

void EnemyPool::OnStart() {
  // The trailing pack swallows the other arguments, so one lambda fits both events.
  const auto remove = [this](Enemy* enemy, auto...) { Remove(enemy); };
  EnemyEvents::Instance()->onEnemyDied.Subscribe(this, remove);
  EnemyEvents::Instance()->onEnemyAttacking.Subscribe(this, remove);
}

void EnemyPool::Spawn() {
  EnemyGenerator& generator = *enemyGenerator;
  if (!generator.spawn() || generator.EnemiesSpawnedThisWave >= generator.TotalEnemiesCurrentWave()) return;
  // Only an enemy that was really sent is counted. A draw without a tier or a pool without a free
  // copy leaves the wave's number unchanged.
  if (SendEnemy() && EnemiesCountForWave()) ++generator.EnemiesSpawnedThisWave;
}

Enemy* EnemyPool::SendEnemy() {
  const std::optional<int> tierIndex =
      TierForRoll(enemyGenerator->CurrentWave().enemyRates, engine::Random::Range(0, kSpawnRolls));
  if (!tierIndex) return nullptr;
  const ByEnemyTier<const engine::Prefab*> prefabs{enemyTier1Prefab, enemyTier2Prefab, enemyTier3Prefab,
                                                   enemyTier4Prefab};
  Enemy* enemy = m_enemies[*tierIndex].FirstHidden(*prefabs[*tierIndex], GetObject());
  if (!enemy) return nullptr;

  // Loot comes before the showing because OnEnable puts on the material chosen here.
  SetLoot(*enemy, *enemyGenerator->currentChapter, *tierIndex);
  ShowAt(*enemy, engine::Random::Pick(spawnPositions)->Position());
  // The target comes after the showing, in which OnEnable switches the agent on again.
  enemy->SetTarget(References().turretManager->RandomTarget());
  m_activeEnemies.emplace_back(enemy);
  return enemy;
}

void EnemyPool::Remove(Enemy* enemy) {
  // The enemy leaves the list before its replacement joins, and listeners hear last, when the list
  // is up to date.
  std::erase_if(m_activeEnemies, [enemy](const Enemy* active) { return active == enemy; });
  if (EnemiesCountForWave()) Spawn();
  onActiveEnemyRemoved.Raise();
}

void EnemyPool::RemoveAllActiveEnemies() {
  for (const Enemy* enemy : m_activeEnemies) {
    enemy->GetObject().SetActive(false);
    EnemyDisablingFX::Instance()->Play(enemy->GetObject().Position() + engine::kUp);
  }
  m_activeEnemies.clear();
}

// Each Die removes its enemy from the list through the death event, so the loop ends only because
// OnStart has subscribed Remove. Replacements join at the back and die in turn until Spawn has
// none left.
void EnemyPool::NukeAllEnemies(bool giveMoney) {
  while (!m_activeEnemies.empty()) m_activeEnemies.front()->Die(giveMoney);
}

void EnemyPool::FreezeAllEnemies() {
  for (Enemy* enemy : m_activeEnemies) enemy->Booster_Freeze();
}

void EnemyPool::PoisonAllEnemies() {
  // The first tick can kill, and one death can take others with it.
  const std::vector<engine::Ref<Enemy>> victims = m_activeEnemies;
  // Walking the copy also leaves out replacements sent during the loop, so they arrive without
  // poison.
  for (Enemy* enemy : victims) {
    if (enemy->IsLive() && !enemy->IsDead()) enemy->Booster_Poison();
  }
}

void EnemyPool::SlowDebuffAllEnemies() {
  for (Enemy* enemy : m_activeEnemies) enemy->ApplySlowDebuff();
}

void EnemyPool::Onboarding_SpawnBigWave() {
  for (int count = 0; count < kBigWaveSize; ++count) {
    // Showing the enemy has just applied the power-up's factor, so the crowd's own factor must
    // follow. Failed sends are skipped, and the crowd can be smaller than 30.
    if (Enemy* enemy = SendEnemy()) enemy->Onboarding_ApplySlowDebuff(kBigWaveSpeed);
  }
}

void EnemyPool::Onboarding_SlowDebuffAllEnemies(float speedFactor) {
  for (Enemy* enemy : m_activeEnemies) enemy->Onboarding_ApplySlowDebuff(speedFactor);
}

}  // namespace game
