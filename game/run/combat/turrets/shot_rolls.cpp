/*
 * Decides by chance what a projectile does when it hits and when it kills. Each table of effects
 * is walked by SelectEffect with a single roll, so one projectile gets at most one effect from it.
 * RollEffects gathers the results for a turret and leaves the damage, the angle and the slot index
 * to its caller.
 */
#include "game/run/combat/turrets/shot_rolls.h"

#include <utility>

#include "engine/core/random.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/power_ups/power_up_manager.h"

namespace game {
namespace {

constexpr std::pair<PowerUpTypes, DamageType> kHitEffects[] = {
    {PowerUpTypes::burningShot, DamageType::burning},     {PowerUpTypes::freezingShot, DamageType::freezing},
    {PowerUpTypes::electricShot, DamageType::electric},   {PowerUpTypes::poisonShot, DamageType::poison},
    {PowerUpTypes::instakillShot, DamageType::instakill},
};

constexpr std::pair<PowerUpTypes, DeathType> kDeathEffects[] = {
    {PowerUpTypes::burningDeath, DeathType::burning},   {PowerUpTypes::freezingDeath, DeathType::freezing},
    {PowerUpTypes::electricDeath, DeathType::electric}, {PowerUpTypes::poisonDeath, DeathType::poison},
    {PowerUpTypes::bulletDeath, DeathType::bullet},
};

float RollPercent() { return engine::Random::Range(0.0f, 100.0f); }

template <class Effect, std::size_t Count>
Effect SelectEffect(const std::pair<PowerUpTypes, Effect> (&effects)[Count], float roll, float threshold) {
  for (const auto& [powerUp, effect] : effects) {
    // The chances stack into bands of one scale: with chances of 10 and 5, a roll of 12 fails at
    // 10 and takes the second effect at 15.
    threshold += PowerUpManager::Instance()->UpgradeChance(powerUp);
    if (roll <= threshold) return effect;
  }
  return Effect::standard;
}

}  // namespace

DamageType RandomDamageType(const TurretSO& turret) {
  const float roll = RollPercent();
  const auto special = static_cast<DamageType>(turret.stats.specialDamageType);
  // In enum order, a value outside burning to poison means that the turret has no effect of its
  // own.
  if (special < DamageType::burning || special > DamageType::poison) return SelectEffect(kHitEffects, roll, 0);

  const auto chance = static_cast<float>(turret.stats.specialDamageChance);
  // The power-ups start where the turret's chance ends: with 20 for the turret and 10 for burning,
  // a roll of 25 gives burning.
  return roll <= chance ? special : SelectEffect(kHitEffects, roll, chance);
}

DeathType RandomDeathType() { return SelectEffect(kDeathEffects, RollPercent(), 0); }

BulletSetup RollEffects(const TurretSO& turret) {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  BulletSetup setup;
  setup.damageType = RandomDamageType(turret);
  setup.deathType = RandomDeathType();
  setup.AoEDamage = turret.type.model == Model::VIP;
  setup.bouncing = powerUps.ChanceOfPowerUp(PowerUpTypes::bouncingShot);
  // Bouncing rules out the piercing power-up, but not the roll of the Piercing model below.
  setup.piercing = !setup.bouncing && powerUps.ChanceOfPowerUp(PowerUpTypes::piercingShot);
  if (!setup.piercing && turret.type.model == Model::Piercing) {
    setup.piercing = RollPercent() < static_cast<float>(turret.stats.specialDamageChance);
  }
  return setup;
}

}  // namespace game
