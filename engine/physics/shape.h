#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

/// A convex volume in the world: a turned box, which may be flat, or all points within `radius` of a line segment.
struct Shape {
  static Shape Box(Vec3 center, Quat rotation, Vec3 halfSize) { return {true, center, halfSize, 0, rotation}; }
  static Shape Capsule(Vec3 center, Vec3 halfSegment, float radius) { return {false, center, halfSegment, radius}; }
  static Shape Sphere(Vec3 center, float radius) { return Capsule(center, {}, radius); }

  Bounds GetBounds() const;

  bool isBox = false;
  Vec3 center;
  Vec3 half;  ///< Half of a box's size along its own axes, or half of the segment along the world's.
  float radius = 0;
  Quat rotation = kNoRotation;  ///< Of a box.
};

/// The fraction of `motion`, 0 to 1, after which `moving` first touches `still`; 0 if they touch already.
std::optional<float> Sweep(const Shape& moving, Vec3 motion, const Shape& still);

inline bool Overlap(const Shape& a, const Shape& b) { return Sweep(a, {}, b).has_value(); }

/// The distance at which `ray` enters `shape`. A ray that starts inside does not enter.
std::optional<float> Intersect(const Ray& ray, float maxDistance, const Shape& shape);

}  // namespace engine
