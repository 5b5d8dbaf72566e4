#pragma once

#include <algorithm>

#include "engine/core/global.h"

namespace engine {

/// Main thread only.
class RenderSettings {
 public:
  /// The size at which the 3D scene is drawn, as a share of the screen's. The UI is always drawn at full size.
  static float RenderScale() { return State().renderScale; }
  static void SetRenderScale(float scale) { State().renderScale = std::clamp(scale, 0.1f, 2.0f); }

 private:
  struct Settings {
    float renderScale = 1;
  };
  static Settings& State() { return Global<Settings>(); }
};

}  // namespace engine
