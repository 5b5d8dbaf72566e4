#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned box. A default one is empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  /// One of the eight; bits 0 to 2 of `index` choose the high side on x, y and z.
  Vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The smallest box round this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1)), half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
  }
};

}  // namespace engine
