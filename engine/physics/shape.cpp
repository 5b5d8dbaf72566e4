#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Shapes nearer to each other than this touch.
constexpr float kSkin = 1e-4f;
constexpr float kTiny = 1e-10f;

/// A span of time, narrowed axis by axis to when something is inside a convex volume.
struct Interval {
  float enter;
  float leave;

  /// Keeps the time during which `start + speed * time` is within `reach` of 0. False once none is left.
  bool Narrow(float start, float speed, float reach) {
    if (std::abs(speed) < kTiny) return std::abs(start) <= reach;
    const float first = (-reach - start) / speed, second = (reach - start) / speed;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    return enter <= leave;
  }
};

/// Where on a segment, from -1 to 1, the point at `offset` from its centre is nearest.
float NearestAlong(Vec3 half, Vec3 offset) {
  const float squaredLength = glm::dot(half, half);
  return squaredLength < kTiny ? 0 : std::clamp(glm::dot(offset, half) / squaredLength, -1.0f, 1.0f);
}

/// The shortest vector from the segment `b` around the origin to the segment `a` around `offset`.
Vec3 BetweenSegments(Vec3 offset, Vec3 a, Vec3 b) {
  const float aa = glm::dot(a, a), ab = glm::dot(a, b), bb = glm::dot(b, b);
  const float determinant = aa * bb - ab * ab;
  const bool isSkew = determinant > 1e-6f * aa * bb;
  const float crossing = isSkew ? (ab * glm::dot(b, offset) - bb * glm::dot(a, offset)) / determinant : 0;
  const Vec3 onB = b * NearestAlong(b, offset + a * std::clamp(crossing, -1.0f, 1.0f));
  return offset + a * NearestAlong(a, onB - offset) - onB;
}

/// The shortest vector from `box`, put at the origin, to the segment `half` around `offset`.
Vec3 BetweenBoxAndSegment(const Shape& box, Vec3 offset, Vec3 half) {
  const Quat toBox = glm::conjugate(box.rotation);
  const Vec3 center = toBox * offset, along = toBox * half;
  const auto outside = [&](float place) {
    const Vec3 point = center + along * place;
    return point - glm::clamp(point, -box.half, box.half);
  };

  // The distance is convex along the segment, so the sign of its slope leads to the least.
  float place = 0;
  for (float step = 0.5f; step > 1e-6f; step /= 2) {
    const float slope = glm::dot(outside(place), along);
    if (slope == 0) break;
    place -= std::copysign(step, slope);
  }
  return box.rotation * outside(place);
}

/// Steps as far as the gap allows until it closes or stops shrinking. The gap is convex in time, so no step overshoots.
std::optional<float> SweepRound(const Shape& round, Vec3 motion, const Shape& other) {
  constexpr int kMaxSteps = 32;
  float time = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const Vec3 offset = round.center - other.center + motion * time;
    const Vec3 apart =
        other.isBox ? BetweenBoxAndSegment(other, offset, round.half) : BetweenSegments(offset, round.half, other.half);
    const float distance = glm::length(apart);
    const float gap = distance - round.radius - other.radius;
    if (gap <= kSkin) return time;

    const float closingSpeed = -glm::dot(apart, motion) / distance;
    if (closingSpeed <= 0) break;
    time += gap / closingSpeed;
    if (time > 1) break;
  }
  return std::nullopt;
}

/// Two boxes touch while their shadows overlap on each face normal and on each cross product of two edges.
std::optional<float> SweepBoxes(const Shape& a, Vec3 motion, const Shape& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
  Interval touching{0, 1};
  const auto overlapOn = [&](Vec3 axis) {
    const float reach = glm::dot(glm::abs(axis * axesA), a.half) + glm::dot(glm::abs(axis * axesB), b.half);
    return touching.Narrow(glm::dot(axis, a.center - b.center), glm::dot(axis, motion), reach + kSkin);
  };
  for (int i = 0; i < 3; ++i) {
    if (!overlapOn(axesA[i]) || !overlapOn(axesB[i])) return std::nullopt;
    for (int j = 0; j < 3; ++j) {
      if (!overlapOn(glm::cross(axesA[i], axesB[j]))) return std::nullopt;
    }
  }
  return touching.enter;
}

std::optional<float> IntersectBox(const Ray& ray, float maxDistance, const Shape& box) {
  const Quat toBox = glm::conjugate(box.rotation);
  const Vec3 origin = toBox * (ray.origin - box.center), direction = toBox * ray.direction;
  Interval inside{std::numeric_limits<float>::lowest(), maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    if (!inside.Narrow(origin[axis], direction[axis], box.half[axis])) return std::nullopt;
  }
  if (inside.enter < 0) return std::nullopt;
  return inside.enter;
}

}  // namespace

Bounds Shape::GetBounds() const {
  Vec3 reach = glm::abs(half) + radius;
  if (isBox) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  }
  return {center - reach, center + reach};
}

std::optional<float> Sweep(const Shape& moving, Vec3 motion, const Shape& still) {
  if (!moving.isBox) return SweepRound(moving, motion, still);
  if (!still.isBox) return SweepRound(still, -motion, moving);
  return SweepBoxes(moving, motion, still);
}

std::optional<float> Intersect(const Ray& ray, float maxDistance, const Shape& shape) {
  if (shape.isBox) return IntersectBox(ray, maxDistance, shape);

  const float farSide = glm::distance(ray.origin, shape.center) + glm::length(shape.half) + shape.radius;
  const float length = std::min(maxDistance, farSide);
  const std::optional<float> fraction = SweepRound(Shape::Sphere(ray.origin, 0), ray.direction * length, shape);
  if (!fraction || *fraction == 0) return std::nullopt;
  return *fraction * length;
}

}  // namespace engine
