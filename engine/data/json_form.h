#pragma once

#include "engine/core/math.h"
#include "engine/data/json.h"

namespace engine {

class DateTime;
class LocalTime;

/// Specialise for a value whose JSON is not an object of described fields. `Read` returns false, and changes nothing,
/// when the JSON has another form.
///
///     template <>
///     struct JsonForm<Curve> {
///       static bool Read(const Json& json, Curve& curve);
///       static void Write(const Curve& curve, Json& json);
///     };
template <class T>
struct JsonForm;

template <class T>
struct BuiltInJsonForm {
  static bool Read(const Json& json, T& value);
  static void Write(const T& value, Json& json);
};

template <class T>
concept HasJsonForm = requires {
  &JsonForm<T>::Read;
};

/// [x, y, ...], or one number for all axes.
template <>
struct JsonForm<Vec2> : BuiltInJsonForm<Vec2> {};
template <>
struct JsonForm<Vec3> : BuiltInJsonForm<Vec3> {};
template <>
struct JsonForm<Vec4> : BuiltInJsonForm<Vec4> {};
template <>
struct JsonForm<Vec2i> : BuiltInJsonForm<Vec2i> {};
template <>
struct JsonForm<Vec3i> : BuiltInJsonForm<Vec3i> {};
/// Three angles in degrees.
template <>
struct JsonForm<Quat> : BuiltInJsonForm<Quat> {};
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
template <>
struct JsonForm<Color> : BuiltInJsonForm<Color> {};
/// [x, y, width, height].
template <>
struct JsonForm<Rect> : BuiltInJsonForm<Rect> {};
/// ISO 8601 text.
template <>
struct JsonForm<DateTime> : BuiltInJsonForm<DateTime> {};
/// ISO 8601 text with the offset of its zone; one without is a wall time of the device's zone.
template <>
struct JsonForm<LocalTime> : BuiltInJsonForm<LocalTime> {};
/// Any JSON, as it stands.
template <>
struct JsonForm<Json> : BuiltInJsonForm<Json> {};

}  // namespace engine
