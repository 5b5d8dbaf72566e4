#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// One world's island in the menu.
class Island final : public engine::Component {
 public:
  static void Describe(engine::Type<Island>& type);

  /// Greys and dims it.
  void Lock();
  void Unlock();
  /// Pops it up with a full turn.
  void UnlockAnimation();

 private:
  void SetLocked(bool isLocked);

  /// The island itself, unless data says otherwise.
  engine::Ref<engine::Object> unlockAnimationPivot;
};

}  // namespace game
