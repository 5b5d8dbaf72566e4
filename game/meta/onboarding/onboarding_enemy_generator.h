#pragma once

#include <vector>

#include "engine/scene/single_instance.h"

namespace game {

class Enemy;
class Turret;

/// An enemy of a scripted lesson, and where it appears.
struct EnemySetup {
  static void Describe(engine::Type<EnemySetup>& type);

  engine::Ref<Enemy> enemy;
  engine::Ref<engine::Object> spawnPos;
};

/// Sends a scene's own enemies at one turret, apart from the waves.
class OnboardingEnemyGenerator final : public engine::SingleInstance<OnboardingEnemyGenerator> {
 public:
  static void Describe(engine::Type<OnboardingEnemyGenerator>& type);

  /// Fewer come when not that many are hidden.
  void Spawn(bool loop, int enemyCount);
  void SpawnBoss();
  void RemoveAllEnemies();

  /// Whether every enemy that dies is replaced.
  bool Loop() const { return looping; }
  void SetLoop(bool loop) { looping = loop; }

 private:
  void OnCreateInstance() override;

  void Send(const EnemySetup& setup, float size);
  void OnEnemyDied(Enemy* enemy);

  std::vector<EnemySetup> tier1Enemies;
  EnemySetup bossEnemy;
  engine::Ref<Turret> target;
  bool looping = false;
  std::vector<engine::Ref<Enemy>> activeEnemies;
};

}  // namespace game
