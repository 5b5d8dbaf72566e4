#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A path along points in its object's space, with rounded corners. Distances and results are in the world.
class Spline final : public Component {
 public:
  static void Describe(Type<Spline>& type);

  /// A bend starts `cornerRadius` before its point, or half-way there at most: 0 keeps the corners sharp, and a large
  /// value gives one smooth curve.
  void SetPoints(std::vector<Vec3> points, float cornerRadius);

  float Length() const { return Samples().back().distance; }
  /// `distance` is clamped to the path.
  Vec3 PointAt(float distance) const;

 private:
  struct Sample {
    Vec3 position;
    float distance;
  };

  /// Never empty.
  const std::vector<Sample>& Samples() const;
  void AddSample(Vec3 localPoint) const;
  void AddBend(Vec3 before, Vec3 corner, Vec3 after) const;

  std::vector<Vec3> points;
  float cornerRadius = 1;

  mutable std::vector<Sample> samples;
  mutable std::optional<std::uint32_t> sampledVersion;
};

}  // namespace engine
