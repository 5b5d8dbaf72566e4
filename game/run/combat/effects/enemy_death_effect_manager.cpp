/*
 * Answers enemy deaths and area attacks with a nova and with damage to enemies nearby. OnStart
 * subscribes a handler to each event. Both handlers need a free carrier before they do anything,
 * so the pool limits the damage as well as the visuals, and both reach their victims through
 * HitEnemiesAround.
 */
#include "game/run/combat/effects/enemy_death_effect_manager.h"

#include "engine/physics/queries.h"
#include "game/game_references.h"
#include "game/run/combat/effects/enemy_death_effect.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"

namespace game {
namespace {

constexpr int kMaxVictims = 5;
constexpr float kSplashDivisor = 10;

// The bullet and VIPExplosion types carry no lasting status, so they fall to standard.
DamageType StatusSpreadBy(DeathType deathType) {
  switch (deathType) {
    case DeathType::burning:
      return DamageType::burning;
    case DeathType::freezing:
      return DamageType::freezing;
    case DeathType::electric:
      return DamageType::electric;
    case DeathType::poison:
      return DamageType::poison;
    default:
      return DamageType::standard;
  }
}

/// Calls `hit` on the nearest enemies, but never on `spared`.
template <class Hit>
void HitEnemiesAround(engine::Vec3 center, float range, const Enemy* spared, Hit hit) {
  int victims = 0;
  for (const engine::Collider* collider : engine::physics::CollidersInSphere(center, range, Enemy::Layers())) {
    Enemy* enemy = collider->GetObject().Get<Enemy>();
    // Skipped colliders don't count as victims.
    if (!enemy || enemy == spared) continue;
    hit(*enemy);
    // With eight enemies in range, the first five that the query returns are hit.
    if (++victims == kMaxVictims) return;
  }
}

}  // namespace

void EnemyDeathEffectManager::Describe(engine::Type<EnemyDeathEffectManager>& type) {
  type.Field("deathEffectInstance", &EnemyDeathEffectManager::deathEffectInstance);
  type.Field("deathEffectRange", &EnemyDeathEffectManager::deathEffectRange);
}

void EnemyDeathEffectManager::OnStart() {
  EnemyEvents::Instance()->onEnemyDied.Subscribe(this, &EnemyDeathEffectManager::PlayDeathEffect);
  EnemyEvents::Instance()->onEnemyAttackedAoE.Subscribe(this, &EnemyDeathEffectManager::PlayAoEAttackEffect);
}

EnemyDeathEffect* EnemyDeathEffectManager::FreeCarrier() {
  return m_deathEffects.FirstHidden(*deathEffectInstance, GetObject());
}

void EnemyDeathEffectManager::PlayDeathEffect(Enemy* enemy, DamageType, DeathType deathType) {
  // A standard death doesn't ask for a carrier, so ordinary kills never make the pool grow.
  EnemyDeathEffect* carrier = deathType == DeathType::standard ? nullptr : FreeCarrier();
  if (!carrier) return;

  if (deathType == DeathType::bullet) {
    // The turret that made the kill answers instead of a nova. The carrier stays hidden and
    // therefore free. The index must be valid in the turret list.
    References().turretManager->Turrets()[enemy->killingTurretIndex]->BulletDeathNova(*enemy);
  } else {
    carrier->Play(enemy->GetObject().Position(), deathType);
    SpreadStatus(*enemy, StatusSpreadBy(deathType));
  }
}

void EnemyDeathEffectManager::SpreadStatus(const Enemy& source, DamageType status) const {
  const BulletSetup& shot = source.killingBullet;
  // The dying enemy is not spared: it takes up one of the places.
  HitEnemiesAround(source.GetObject().Position(), deathEffectRange, nullptr, [&](Enemy& victim) {
    // Passes on the killing shot's full damage, with the status given separately. The death type
    // is standard, the one for which PlayDeathEffect does nothing.
    victim.TakeDamage(shot.damage, source.killingTurretIndex, shot, status, DeathType::standard, true, false);
  });
}

void EnemyDeathEffectManager::PlayAoEAttackEffect(Enemy* enemy, BulletSetup shot) {
  EnemyDeathEffect* carrier = FreeCarrier();
  if (!carrier) return;
  // VIPExplosion only selects the nova here; the damage below is passed with standard types.
  carrier->Play(enemy->GetObject().Position(), DeathType::VIPExplosion);
  // The enemy at the center is spared, and takes none of the five places.
  HitEnemiesAround(enemy->GetObject().Position(), deathEffectRange, enemy, [&](Enemy& victim) {
    // A shot of 50 passes on 5 to each victim.
    victim.TakeDamage(shot.damage / kSplashDivisor, shot.turretIndex, shot, DamageType::standard, DeathType::standard,
                      false, false);
  });
}

}  // namespace game
