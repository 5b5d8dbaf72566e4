#pragma once

#include "engine/scene/single_instance.h"
#include "game/run/combat/copy_pool.h"

namespace game {

/// The spark where a projectile touches an enemy.
class BulletHitFX final : public engine::SingleInstance<BulletHitFX> {
 public:
  static void Describe(engine::Type<BulletHitFX>& type);

  void Play(engine::Vec3 position);

 private:
  engine::Ref<engine::Prefab> hitFXPrefab;
  CopyPool<> m_hitFX{50};
};

/// The puff where an enemy vanishes.
class EnemyDisablingFX final : public engine::SingleInstance<EnemyDisablingFX> {
 public:
  static void Describe(engine::Type<EnemyDisablingFX>& type);

  void Play(engine::Vec3 position);

 private:
  engine::Ref<engine::Prefab> enemyDisappearFXPrefab;
  CopyPool<> m_enemyDisappearFX{50};
};

}  // namespace game
