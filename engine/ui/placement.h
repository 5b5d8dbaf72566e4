#pragma once

#include "engine/core/math.h"
#include "engine/data/enum_info.h"
#include "engine/data/json_form.h"

namespace engine::ui {

/// Also the index into a `Vec2`.
enum Axis { kHorizontal, kVertical };
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};
inline EnumInfo DescribeEnum(Axis) { return {"Axis", {"horizontal", "vertical"}}; }

/// Where content sits in a rectangle.
enum class Alignment { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };
inline EnumInfo DescribeEnum(Alignment) {
  return {"Alignment",
          {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"}};
}

/// From (0, 0) for the bottom left to (1, 1) for the top right.
inline Vec2 ToFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {float(index % 3) / 2, 1 - float(index / 3) / 2};  // NOLINT(bugprone-integer-division): the row
}

/// The points of the parent that a rectangle holds on to, from (0, 0) at the bottom left to (1, 1). Where they differ,
/// it stretches between them. Data writes a preset such as "top-left" or "fill", [x, y], or [x0, y0, x1, y1].
struct Anchors {
  Vec2 min{0, 0};
  Vec2 max{1, 1};

  static Anchors Fill() { return {}; }
  static Anchors At(Vec2 point) { return {point, point}; }
  static Anchors At(Alignment alignment) { return At(ToFraction(alignment)); }

  bool Stretches(Axis axis) const { return min[axis] != max[axis]; }
  bool operator==(const Anchors&) const = default;
};

/// Distances inwards from four edges. Data writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  /// At the left or bottom, and at the right or top.
  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  bool operator==(const Insets&) const = default;
};

inline Rect RectBetween(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
inline bool IsEmpty(const Rect& rect) { return !(rect.width > 0 && rect.height > 0); }
/// Whether they share some area; rectangles that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
/// `rect` with `by` more on every side.
inline Rect Grown(const Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}
/// Empty where they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// The upright rectangle round the corners of `rect`, each taken through `map`.
template <class Map>
Rect MapBounds(const Rect& rect, Map map) {
  const Vec2 a = map(rect.Min()), b = map(rect.Max());
  const Vec2 c = map(Vec2(rect.x, rect.Max().y)), d = map(Vec2(rect.Max().x, rect.y));
  return RectBetween(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

}  // namespace engine::ui

namespace engine {

template <>
struct JsonForm<ui::Anchors> {
  static bool Read(const Json& json, ui::Anchors& anchors);
  static void Write(const ui::Anchors& anchors, Json& json);
};

template <>
struct JsonForm<ui::Insets> {
  static bool Read(const Json& json, ui::Insets& insets);
  static void Write(const ui::Insets& insets, Json& json);
};

}  // namespace engine
