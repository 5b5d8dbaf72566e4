/*
 * Plays one nova on a reusable carrier. Play chooses the nova by death type, moves and shows the
 * carrier, and starts Show, which hides both again after a second and so gives the carrier back to
 * its pool.
 */
#include "game/run/combat/effects/enemy_death_effect.h"

#include "engine/scene/object.h"

namespace game {

void EnemyDeathEffect::Describe(engine::Type<EnemyDeathEffect>& type) {
  type.Field("freezingNova", &EnemyDeathEffect::freezingNova);
  type.Field("burningNova", &EnemyDeathEffect::burningNova);
  type.Field("electricNova", &EnemyDeathEffect::electricNova);
  type.Field("poisongNova", &EnemyDeathEffect::poisongNova);
  type.Field("VIPExplosionNova", &EnemyDeathEffect::VIPExplosionNova);
}

engine::Object* EnemyDeathEffect::NovaOf(DeathType type) const {
  switch (type) {
    case DeathType::burning:
      return burningNova;
    case DeathType::freezing:
      return freezingNova;
    case DeathType::electric:
      return electricNova;
    case DeathType::poison:
      return poisongNova;
    case DeathType::VIPExplosion:
      return VIPExplosionNova;
    default:
      return nullptr;
  }
}

void EnemyDeathEffect::Play(engine::Vec3 position, DeathType type) {
  engine::Object* nova = NovaOf(type);
  // Returns before the carrier is shown, so for standard and bullet it stays free.
  if (!nova) return;
  GetObject().SetPosition(position);
  GetObject().SetActive(true);
  StartRoutine(Show(nova));
}

engine::Routine EnemyDeathEffect::Show(engine::Ref<engine::Object> nova) {
  nova->SetActive(true);
  co_await engine::Seconds(1);
  // The nova is hidden on its own too; otherwise it would reappear beside another one at the
  // carrier's next use.
  nova->SetActive(false);
  GetObject().SetActive(false);
}

}  // namespace game
