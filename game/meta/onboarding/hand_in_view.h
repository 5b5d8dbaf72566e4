#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps a tutorial hand whole on the screen, and off the texts of the control that it points at. The hand points
/// from below or, turned upside down, from above, as its data or its hint says; where that way would take it over the
/// left or right edge of the screen, it comes from the other side at the same height instead (a quarter turn), so its
/// fingertip stays where it was.
///
/// Where the picture would lie over the control's label, the fingertip moves within the control to the nearest point
/// from which it leaves the label whole, such as the part of a button beside or under its text; where no point of the
/// control allows that, a hand from below points from the side, or else from above, instead. A hand from above stays
/// so, clear of the banner.
class HandInView final : public engine::Component {
 public:
  static void Describe(engine::Type<HandInView>& type);

  /// From above, clear of what lies below its control; else from below.
  void SetFromAbove(bool value) { fromAbove = value; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Turn();

  bool fromAbove = false;
  /// How far it has moved its fingertip from where its follower or its data put it, in units of its parent.
  engine::Vec2 moved{0};
};

}  // namespace game
