#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class MuzzleFX;
class ShellFX;

/// The moving parts of a turret's model.
class TurretVisual final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretVisual>& type);

  /// Of the gunner.
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::Animator> turretAnimator;
  engine::Ref<engine::Object> explosion;
  /// The pivot that aims; the two-gun model has a left and a right one instead.
  engine::Ref<engine::Object> rotatingPoint;
  engine::Ref<engine::Object> bulletPos;
  /// Where ammunition flies to before a shot.
  engine::Ref<engine::Object> loadingPosition;
  engine::Ref<MuzzleFX> muzzleFX;
  engine::Ref<ShellFX> shellFX;

  // Only on the two-gun model, whose left gun uses `bulletPos` and `muzzleFX`.
  engine::Ref<engine::Object> rotatingPoint_Left;
  engine::Ref<engine::Object> rotatingPoint_Right;
  engine::Ref<MuzzleFX> secondCanon_muzzleFX;
  engine::Ref<engine::Object> secondCanon_bulletPos;
};

}  // namespace game
