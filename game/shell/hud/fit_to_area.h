#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Shrinks its object, and never grows it, until its rectangle fits inside its parent's, so that a window laid out
/// for the whole screen stays whole in the part that a tall banner leaves. It scales whatever scale an animation
/// gives the object.
class FitToArea final : public engine::Component {
 public:
  static void Describe(engine::Type<FitToArea>& type);

 private:
  void OnLateUpdate() override;

  /// Units of the parent kept free on every side, for what stands out of the rectangle, such as a ribbon.
  float margin = 0;

  /// The scale before the fit, and the one that the fit made of it.
  engine::Vec3 unfitted{1}, fitted{1};
};

}  // namespace game
