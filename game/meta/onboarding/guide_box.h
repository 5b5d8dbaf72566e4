#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// The box of a tutorial's guide or hint. It keeps clear of every tutorial hand on the screen and of what each points
/// at, so that the box never hides what it asks the player to touch, nor the hand its text. Where its own place would
/// cover them, it moves up or down to the nearest place within its parent that covers nothing, and it goes back when
/// its own place is clear again.
class GuideBox final : public engine::Component {
 public:
  static void Describe(engine::Type<GuideBox>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Place();

  /// Canvas units kept between the box and what it keeps clear of.
  float margin = 24;

  bool placed = false;
  /// Where the data put it, and how far it has moved from there.
  engine::Vec2 ownPosition{0};
  float shift = 0;
};

}  // namespace game
