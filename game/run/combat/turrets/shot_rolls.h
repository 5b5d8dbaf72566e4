#pragma once

#include "game/run/combat/bullet_setup.h"

namespace game {

class TurretSO;

/// One roll against the turret's own effect and then those of the power-ups, whose chances add up.
DamageType RandomDamageType(const TurretSO& turret);
/// One roll against the death effects of the power-ups, whose chances add up.
DeathType RandomDeathType();
/// All that chance and the turret's model decide about a projectile, apart from its damage.
BulletSetup RollEffects(const TurretSO& turret);

}  // namespace game
