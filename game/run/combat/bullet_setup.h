#pragma once

namespace game {

/// What a hit does besides its damage. An enemy carries one of the four lasting ones at a time.
enum class DamageType { standard, burning, freezing, electric, poison, instakill };

/// What an enemy's death does to its surroundings.
enum class DeathType { standard, burning, freezing, electric, poison, bullet, VIPExplosion };

/// What one projectile carries, decided when it is fired.
struct BulletSetup {
  /// The same damage from the same turret, without any effect.
  BulletSetup DamageCopy() const { return {.damage = damage, .turretIndex = turretIndex}; }

  float damage = 0;
  bool bouncing = false;
  bool piercing = false;
  DamageType damageType = DamageType::standard;
  DeathType deathType = DeathType::standard;
  /// Degrees about the vertical axis, off the direction of the gun.
  float angle = 0;
  int turretIndex = 0;
  /// It splashes on impact.
  bool AoEDamage = false;
};

}  // namespace game
