#pragma once

#include <algorithm>

namespace engine {

/// Main thread only.
class RenderSettings {
 public:
  /// The size at which the 3D scene is drawn, as a share of the screen's. The UI is always drawn at full size.
  static float RenderScale() { return renderScale; }
  static void SetRenderScale(float scale) { renderScale = std::clamp(scale, 0.1f, 2.0f); }

 private:
  static inline float renderScale = 1;
};

}  // namespace engine
