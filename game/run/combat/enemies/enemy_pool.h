#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "game/run/balancing/world.h"
#include "game/run/combat/copy_pool.h"

namespace game {

class Enemy;
class EnemyGenerator;

/// Hands out the enemies, up to 100 of each tier, and knows those on the field.
class EnemyPool final : public engine::SingleInstance<EnemyPool> {
 public:
  static void Describe(engine::Type<EnemyPool>& type);

  /// The index of the tier for a roll of 0 to 99; nothing when the rates do not reach it.
  static std::optional<int> TierForRoll(const ByEnemyTier<float>& rates, int roll);

  /// In the order of spawning. Harming an enemy may change the list in any way.
  const std::vector<engine::Ref<Enemy>>& activeEnemies() const { return m_activeEnemies; }

  /// Sends the wave's next enemy, if it has one left and the draw finds one.
  void Spawn();
  /// Clears the field without any event, reward or replacement.
  void RemoveAllActiveEnemies();

  /// Also kills the replacements, and so the rest of the wave.
  void NukeAllEnemies(bool giveMoney);
  void FreezeAllEnemies();
  void PoisonAllEnemies();
  void SlowDebuffAllEnemies();

  /// A slow crowd, which does not count as spawned by the wave.
  void Onboarding_SpawnBigWave();
  void Onboarding_SlowDebuffAllEnemies(float speedFactor);

  /// An enemy has died or reached the line, and its replacement is out.
  engine::Event<> onActiveEnemyRemoved;

 private:
  using TierPool = CopyPool<Enemy>;
  static constexpr std::size_t kEnemiesPerTier = 100;

  void OnStart() override;

  /// Null when the draw finds no tier, or all of that tier are out.
  Enemy* SendEnemy();
  void Remove(Enemy* enemy);

  engine::Ref<engine::Prefab> enemyTier1Prefab, enemyTier2Prefab, enemyTier3Prefab, enemyTier4Prefab;
  std::vector<engine::Ref<engine::Object>> spawnPositions;
  engine::Ref<EnemyGenerator> enemyGenerator;

  std::vector<TierPool> m_enemies = std::vector(kEnemyTierCount, TierPool(kEnemiesPerTier));
  std::vector<engine::Ref<Enemy>> m_activeEnemies;
};

}  // namespace game
