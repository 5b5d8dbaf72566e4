/*
 * Ties the parts of a turret's model to the field names under which its data lists them. Parts
 * that only some models have are optional, so code that uses them must expect them to be unset.
 */
#include "game/run/combat/turrets/turret_visual.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "game/run/combat/effects/gun_effects.h"

namespace game {

void TurretVisual::Describe(engine::Type<TurretVisual>& type) {
  type.Field("playerAnimator", &TurretVisual::playerAnimator);
  type.Field("turretAnimator", &TurretVisual::turretAnimator);
  type.Field("explosion", &TurretVisual::explosion);
  // Optional because the two-gun model aims with the left and right pivots below.
  type.Field("rotatingPoint", &TurretVisual::rotatingPoint).Optional();
  type.Field("bulletPos", &TurretVisual::bulletPos);
  type.Field("loadingPosition", &TurretVisual::loadingPosition);
  type.Field("muzzleFX", &TurretVisual::muzzleFX);
  type.Field("shellFX", &TurretVisual::shellFX);
  type.Field("rotatingPoint_Left", &TurretVisual::rotatingPoint_Left).Optional();
  type.Field("rotatingPoint_Right", &TurretVisual::rotatingPoint_Right).Optional();
  type.Field("secondCanon_muzzleFX", &TurretVisual::secondCanon_muzzleFX).Optional();
  type.Field("secondCanon_bulletPos", &TurretVisual::secondCanon_bulletPos).Optional();
}

}  // namespace game
