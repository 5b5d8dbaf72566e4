#pragma once

#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on, in pixels from the bottom left. Main thread only.
class Screen {
 public:
  static Vec2 Size() { return size; }
  static float Width() { return size.x; }
  static float Height() { return size.y; }
  /// The part that no notch or system bar covers.
  static Rect SafeArea() { return safeArea; }

  /// For the host. It makes the whole surface safe.
  static void SetSize(Vec2 pixels) {
    size = pixels;
    safeArea = {0, 0, pixels.x, pixels.y};
  }
  static void SetSafeArea(Rect area) { safeArea = area; }

 private:
  static inline Vec2 size{540, 1170};
  static inline Rect safeArea{0, 0, 540, 1170};
};

}  // namespace engine
