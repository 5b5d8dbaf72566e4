#pragma once

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "game/run/combat/bullet_setup.h"

namespace game {

class Enemy;

/// Where the rest of the game hears what happens to any enemy.
class EnemyEvents final : public engine::SingleInstance<EnemyEvents> {
 public:
  /// The turret takes its damage before the event is raised.
  void OnEnemyAttacking(Enemy& enemy, DamageType damageType);
  void OnEnemyDied(Enemy& enemy, DamageType status, DeathType deathType) {
    onEnemyDied.Raise(&enemy, status, deathType);
  }
  void OnEnemyAttackedAoE(Enemy& enemy, BulletSetup shot) { onEnemyAttackedAoE.Raise(&enemy, shot); }

  engine::Event<Enemy*, DamageType, DeathType> onEnemyDied;
  engine::Event<Enemy*, DamageType> onEnemyAttacking;
  engine::Event<Enemy*, BulletSetup> onEnemyAttackedAoE;
};

}  // namespace game
