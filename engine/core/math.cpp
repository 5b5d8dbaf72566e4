/*
 * Builds and takes apart quaternions for the left-handed world of the header. `FromEuler` and
 * `ToEuler` are inverses up to rounding and equivalent angles, so the order of turn, pitch and
 * roll in one must match the matrix elements read by the other.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat Lerp(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation, and a negative dot product means that the
  // other sign is nearer.
  const Quat near = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - t) + near * t);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the element slightly past 1, where `asin` would give NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, turn and roll share an axis: all of it counts as turn.
  const Vec3 radians = std::abs(sinPitch) < 0.99999f
                           ? Vec3(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                           : Vec3(std::asin(sinPitch), std::atan2(-m[0][2], m[0][0]), 0);
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` here, so their cross product has no direction.
  if (x == Vec3(0)) x = kRight;
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace engine
