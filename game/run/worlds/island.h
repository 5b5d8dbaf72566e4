#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// One world's island in the menu.
class Island final : public engine::Component {
 public:
  static void Describe(engine::Type<Island>& type);

  /// Darkens it to a silhouette.
  void Lock();
  void Unlock();
  /// Pops it up with a full turn.
  void UnlockAnimation();

 private:
  void Tint(engine::Color color);

  /// The island itself, unless data says otherwise.
  engine::Ref<engine::Object> unlockAnimationPivot;
};

}  // namespace game
