#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps a tutorial hand whole on the screen. The hand points from below or, turned upside down, from above, as its
/// data or its hint says; where that way would take it over the left or right edge of the screen, it comes from the
/// other side at the same height instead (a quarter turn), so its fingertip stays where it was.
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
};

}  // namespace game
