/*
 * Feeds the tutorial with enemies from a fixed set that is reused rather than created: an inactive
 * object counts as free, and sending one out activates it. Those sent are kept in activeEnemies
 * until they die or are all removed. While looping is on, each reported death sends out one more.
 */
#include "game/meta/onboarding/onboarding_enemy_generator.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "game/run/combat/effects/effect_pools.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/turrets/turret.h"

namespace game {
namespace {

constexpr float kBossSize = 1.3f;

}  // namespace

void EnemySetup::Describe(engine::Type<EnemySetup>& type) {
  type.Field("enemy", &EnemySetup::enemy);
  type.Field("spawnPos", &EnemySetup::spawnPos);
}

void OnboardingEnemyGenerator::Describe(engine::Type<OnboardingEnemyGenerator>& type) {
  using Self = OnboardingEnemyGenerator;
  // After the enemies' events, to which it subscribes when it is created.
  type.Order(1);
  type.Field("tier1Enemies", &Self::tier1Enemies);
  type.Field("bossEnemy", &Self::bossEnemy);
  type.Field("target", &Self::target);
  // Passes the current loop setting back in, because Spawn overwrites it.
  type.Operation("Spawn", [](Self& self, int enemyCount) { self.Spawn(self.Loop(), enemyCount); });
  type.Operation("SpawnBoss", &Self::SpawnBoss);
  type.Operation("RemoveAllEnemies", &Self::RemoveAllEnemies);
  type.Operation("SetLoop", &Self::SetLoop);
}

void OnboardingEnemyGenerator::OnCreateInstance() {
  EnemyEvents::Instance()->onEnemyDied.Subscribe(this,
                                                 [this](Enemy* enemy, DamageType, DeathType) { OnEnemyDied(enemy); });
}

// Send activates its enemy, so each pass of the loop finds a different one. With a count of 3 and
// two free, two come out and the third is dropped, not queued.
void OnboardingEnemyGenerator::Spawn(bool loop, int enemyCount) {
  const auto isHidden = [](const EnemySetup& setup) { return !setup.enemy->GetObject().IsActiveSelf(); };
  for (int i = 0; i < enemyCount; ++i) {
    if (const auto free = std::ranges::find_if(tier1Enemies, isHidden); free != tier1Enemies.end()) Send(*free, 1);
  }
  looping = loop;
}

void OnboardingEnemyGenerator::SpawnBoss() { Send(bossEnemy, kBossSize); }

// The body is placed and shrunk before it is activated, so it is never seen at its old spot or
// size, and then grows from 0.1 to `size`.
void OnboardingEnemyGenerator::Send(const EnemySetup& setup, float size) {
  engine::Object& body = setup.enemy->GetObject();
  body.SetPosition(setup.spawnPos->Position());
  body.SetRotation(engine::LookRotation(-engine::kForward));
  body.SetLocalScale(0.1f);
  body.SetActive(true);
  engine::tween::Scale(body, size, 0.3f);
  setup.enemy->SetTarget(target);
  activeEnemies.push_back(setup.enemy);
}

void OnboardingEnemyGenerator::OnEnemyDied(Enemy* enemy) {
  std::erase(activeEnemies, enemy);
  if (looping) Spawn(true, 1);
}

// Leaves looping as it was. The hidden tier 1 enemies count as free again for the next Spawn.
void OnboardingEnemyGenerator::RemoveAllEnemies() {
  for (Enemy* enemy : activeEnemies) {
    enemy->GetObject().SetActive(false);
    EnemyDisablingFX::Instance()->Play(enemy->GetObject().Position() + engine::kUp);
  }
  activeEnemies.clear();
}

}  // namespace game
