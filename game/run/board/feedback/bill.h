#pragma once

#include "engine/motion/curve.h"
#include "sdk/core/scene/pool/poolable_component.h"

namespace game {

/// A pooled bank note, which flies into the suitcase and stays there.
class Bill final : public sdk::PoolableGameObject {
 public:
  static void Describe(engine::Type<Bill>& type);

  /// Flies in a randomly bent arc. `targetPos` is in the space of its parent.
  void MoveTo(engine::Vec3 targetPos, float duration) { StartRoutine(Fly(targetPos, duration)); }

 private:
  static constexpr float BaseParabolaHeight = 2;

  engine::Routine Fly(engine::Vec3 target, float duration);

  /// The height over the flight, 0 at both ends.
  engine::Curve parabola;
};

}  // namespace game
