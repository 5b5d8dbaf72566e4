/*
 * Answers an object tagged Enemy that enters the trigger with a disabling effect and that enemy's
 * attack.
 */
#include "game/run/combat/enemies/defend_line.h"

#include "game/run/combat/effects/effect_pools.h"
#include "game/run/combat/enemies/enemy.h"

namespace game {

void DefendLine::OnTriggerEnter(engine::Collider& other) {
  const engine::Object& intruder = other.GetObject();
  if (intruder.Tag() != "Enemy") return;
  // Attack hides the enemy, so the effect comes first.
  EnemyDisablingFX::Instance()->Play(intruder.Position() + engine::kUp);
  intruder.Get<Enemy>()->Attack();
}

}  // namespace game
