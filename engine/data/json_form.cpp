/*
 * Turns JSON into vectors, rotations, colours, rectangles and moments, and back. `Read` hands the
 * JSON to the `Parse` overload for its type, and `Write` assigns what the matching `Format`
 * overload returns. The overloads build on one another: rotations, colours and rectangles pass
 * through the vector versions, so number checks and float digits are settled there.
 */
#include "engine/data/json_form.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/date_time.h"
#include "engine/core/saturating.h"

namespace engine {
namespace {

template <int N, class Number>
bool Parse(const Json& json, glm::vec<N, Number>& vector) {
  // A list must have exactly N items, while a lone number goes to each axis: 5 read as a `Vec3`
  // gives (5, 5, 5).
  if (!json.is_number() && !(json.is_array() && json.size() == N)) return false;
  for (int i = 0; i < N; ++i) {
    const Json& item = json.is_array() ? json[i] : json;
    if (!item.is_number()) return false;
    if constexpr (std::is_integral_v<Number>) {
      vector[i] = SaturatingCast<Number>(item.get<double>());
    } else {
      vector[i] = item.get<Number>();
    }
  }
  return true;
}

bool Parse(const Json& json, Quat& rotation) {
  Vec3 angles;
  // The vector version would take a lone number for three equal angles, so a rotation insists on a
  // list first.
  if (!json.is_array() || !Parse(json, angles)) return false;
  rotation = FromEuler(angles);
  return true;
}

bool ParseHexColor(std::string_view text, Color& color) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  unsigned bits = 0;
  // The parse must reach the end of the text: "#12G456" stops at the G and is refused.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
    return false;
  }
  // With eight digits the lowest byte is alpha: "#FF000080" gives the colour 0xFF0000 and alpha
  // 128 / 255, about 0.5.
  color = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha(float(bits & 255) / 255);
  return true;
}

template <class FourFloats>
bool ParseFour(const Json& json, FourFloats& value) {
  Vec4 numbers;
  if (!json.is_array() || !Parse(json, numbers)) return false;
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
  return true;
}

bool Parse(const Json& json, Color& color) {
  return json.is_string() ? ParseHexColor(json.get_ref<const std::string&>(), color) : ParseFour(json, color);
}

bool Parse(const Json& json, Rect& rect) { return ParseFour(json, rect); }

bool Parse(const Json& json, DateTime& moment) {
  const auto parsed = json.is_string() ? DateTime::ParseIso(json.get_ref<const std::string&>()) : std::nullopt;
  moment = parsed.value_or(DateTime());
  return parsed.has_value();
}

bool Parse(const Json& json, LocalTime& moment) {
  const auto parsed = json.is_string()
                          ? LocalTime::ParseIso(json.get_ref<const std::string&>(), &Calendar::OffsetOfWall)
                          : std::nullopt;
  moment = parsed.value_or(LocalTime());
  return parsed.has_value();
}

bool Parse(const Json& json, Json& copy) {
  copy = json;
  return true;
}

template <int N, class Number>
Json Format(glm::vec<N, Number> vector) {
  Json items = Json::array();
  for (int i = 0; i < N; ++i) {
    if constexpr (std::is_integral_v<Number>) {
      items.push_back(vector[i]);
    } else {
      items.push_back(JsonFromFloat(vector[i]));
    }
  }
  return items;
}

Json Format(Quat rotation) { return Format(ToEuler(rotation)); }
Json Format(Color color) { return Format(Vec4(color.r, color.g, color.b, color.a)); }
Json Format(Rect rect) { return Format(Vec4(rect.Min(), rect.Size())); }
Json Format(DateTime moment) { return moment.ToIso(); }
Json Format(LocalTime moment) { return moment.ToIso(); }
Json Format(const Json& json) { return json; }

}  // namespace

template <class T>
bool BuiltInJsonForm<T>::Read(const Json& json, T& value) {
  // A `Parse` that fails may already have written some axes or a default moment, so it works on a
  // local and `value` stays as it was.
  T parsed;
  if (!Parse(json, parsed)) return false;
  value = std::move(parsed);
  return true;
}

template <class T>
void BuiltInJsonForm<T>::Write(const T& value, Json& json) {
  json = Format(value);
}

// The header only declares `Read` and `Write`, so each type with a built-in form must be
// instantiated here, or its users fail to link.
template struct BuiltInJsonForm<Vec2>;
template struct BuiltInJsonForm<Vec3>;
template struct BuiltInJsonForm<Vec4>;
template struct BuiltInJsonForm<Vec2i>;
template struct BuiltInJsonForm<Vec3i>;
template struct BuiltInJsonForm<Quat>;
template struct BuiltInJsonForm<Color>;
template struct BuiltInJsonForm<Rect>;
template struct BuiltInJsonForm<DateTime>;
template struct BuiltInJsonForm<LocalTime>;
template struct BuiltInJsonForm<Json>;

}  // namespace engine
