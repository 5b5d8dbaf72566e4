#pragma once

#include "engine/scene/component.h"
#include "game/run/combat/bullet_setup.h"
#include "game/run/combat/copy_pool.h"

namespace game {

class Enemy;
class EnemyDeathEffect;

/// Spreads death effects and splash damage to the enemies nearby. While all novas are showing, nothing spreads.
class EnemyDeathEffectManager final : public engine::Component {
 public:
  static void Describe(engine::Type<EnemyDeathEffectManager>& type);

 private:
  void OnStart() override;

  void PlayDeathEffect(Enemy* enemy, DamageType status, DeathType deathType);
  void PlayAoEAttackEffect(Enemy* enemy, BulletSetup shot);
  void SpreadStatus(const Enemy& source, DamageType status) const;
  EnemyDeathEffect* FreeCarrier();

  engine::Ref<engine::Prefab> deathEffectInstance;
  float deathEffectRange = 5;
  CopyPool<EnemyDeathEffect> m_deathEffects{50};
};

}  // namespace game
