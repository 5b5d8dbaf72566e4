/*
 * Reports an attack to the turret health directly, then to the subscribers, among them the enemy
 * pool.
 */
#include "game/run/combat/enemies/enemy_events.h"

#include "game/game_references.h"
#include "game/run/combat/turrets/turret_health.h"

namespace game {

void EnemyEvents::OnEnemyAttacking(Enemy& enemy, DamageType damageType) {
  References().turretHealth->OnEnemyAttacked(enemy, damageType);
  onEnemyAttacking.Raise(&enemy, damageType);
}

}  // namespace game
