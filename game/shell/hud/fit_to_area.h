#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Shrinks its object, and never grows it, until its rectangle fits inside its parent's, so that a window laid out
/// for the whole screen stays whole in the part that a tall banner leaves. It scales whatever scale an animation
/// gives the object.
///
/// With `least`, a screen fills its parent's area instead, as long as that is at least this large: in a smaller area
/// it keeps this size, laid out as in the smallest area it was designed for, and shrinks to fit. Its rectangle is then
/// centred in the parent's, with no anchors of its own.
class FitToArea final : public engine::Component {
 public:
  static void Describe(engine::Type<FitToArea>& type);

  /// Keeps this many units of the parent free above the object as well, for a guide that would find no room
  /// elsewhere; 0 gives them back. The object moves down by half of it, and shrinks if it must.
  void LeaveRoomAbove(float units);

 private:
  void OnLateUpdate() override;

  /// Units of the parent kept free on every side, for what stands out of the rectangle, such as a ribbon.
  float margin = 0;
  /// The smallest size that the object is laid out at, or 0 on an axis where it keeps its own size.
  engine::Vec2 least{0, 0};

  float roomAbove = 0;
  /// Where the object was before it left room above.
  engine::Vec2 ownPosition{0, 0};

  /// The scale before the fit, and the one that the fit made of it.
  engine::Vec3 unfitted{1}, fitted{1};
};

}  // namespace game
