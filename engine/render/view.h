#pragma once

#include <array>
#include <cstdint>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

/// What a camera sees at one moment, on a surface of a given size.
struct View {
  struct Lens {
    bool orthographic = false;
    /// Half the visible height: in world units if orthographic, else at a distance of 1.
    float halfHeight = 1;
    float near = 1, far = 200;
    /// Moves the picture's middle off the camera's axis, in halves of the picture's width and height.
    Vec2 shift{0, 0};
  };

  View() = default;
  View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size, std::uint32_t cullingMask);

  /// Viewport points run from (0, 0) at the bottom left to (1, 1); their z is the distance in front of the camera.
  Vec3 ToViewport(Vec3 world) const;
  Vec3 FromViewport(Vec3 point) const;

  float DepthOf(Vec3 world) const { return glm::dot(world - position, forward); }
  float PixelsPerUnitAt(Vec3 world) const;
  bool Shows(int layer) const { return cullingMask >> layer & 1; }
  /// May be true for a box just outside a corner of the view.
  bool Touches(const Bounds& bounds) const;

  Vec3 position, right, up, forward;
  Lens lens;
  Vec2 size{1, 1};
  std::uint32_t cullingMask = 0;
  Mat4 worldToClip{1};

 private:
  Vec2 HalfExtentAt(float depth) const;

  std::array<Vec4, 6> planes;
};

}  // namespace engine
