#pragma once

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on, in pixels from the bottom left. Main thread only.
class Screen {
 public:
  static Vec2 Size() { return State().size; }
  static float Width() { return State().size.x; }
  static float Height() { return State().size.y; }
  /// The part that no notch or system bar covers.
  static Rect SafeArea() { return State().safeArea; }

  /// For the host. It makes the whole surface safe.
  static void SetSize(Vec2 pixels) {
    State().size = pixels;
    State().safeArea = {0, 0, pixels.x, pixels.y};
  }
  static void SetSafeArea(Rect area) { State().safeArea = area; }

 private:
  struct Surface {
    Vec2 size{540, 1170};
    Rect safeArea{0, 0, 540, 1170};
  };
  static Surface& State() { return Global<Surface>(); }
};

}  // namespace engine
