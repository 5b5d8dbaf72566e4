#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x is right, y is up, z is forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1. Data writes it as "#RRGGBB" or "#RRGGBBAA".
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
/// The normalised linear blend, the shorter way round.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Of length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

}  // namespace engine
