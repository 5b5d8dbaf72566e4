#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/drawables/drawable.h"

namespace engine {

/// A ribbon that narrows along the way its object came. It starts afresh whenever it is shown, so it can be pooled.
class TrailRenderer final : public Drawable {
 public:
  static void Describe(Type<TrailRenderer>& type);

  /// Call after moving the object in a jump.
  void Clear() { count = 0; }

  bool HasPaint() const override { return count > 0; }
  void Paint(Painter& painter) const override;

  /// Scaled seconds.
  float time = 0.15f;
  float width = 0.3f;
  Color color;
  Color endColor{1, 1, 1, 0};
  bool additive = false;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };
  static constexpr int kMaxPoints = 6;

  void OnDisable() override;
  void OnLateUpdate() override;

  /// The newest first.
  std::array<Point, kMaxPoints> points;
  int count = 0;
};

}  // namespace engine
