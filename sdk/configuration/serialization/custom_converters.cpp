#include "sdk/configuration/serialization/custom_converters.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "sdk/configuration/serialization/html_color.h"
#include "sdk/configuration/serialization/value_types.h"

namespace sdk {
namespace {

using engine::Color;
using engine::Json;

/// A JSON number, or a text that holds one.
std::optional<double> ReadAsDouble(const Json& json) {
  if (json.is_string()) return engine::ParseNumber<double>(json.get_ref<const std::string&>());
  return json.is_number() ? std::optional(json.get<double>()) : std::nullopt;
}

std::optional<float> ReadAsFloat(const Json& json) {
  const std::optional<double> number = ReadAsDouble(json);
  if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<int> ReadAsInt(const Json& json) {
  const std::optional<double> number = ReadAsDouble(json);
  if (!number) return std::nullopt;
  const auto whole = engine::SaturatingCast<std::int64_t>(std::nearbyint(*number));
  return std::in_range<int>(whole) ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

/// The lowest eight bits, so 256 reads as 0.
std::optional<std::uint8_t> ReadAsByte(const Json& json) {
  const std::optional<int> number = ReadAsInt(json);
  return number ? std::optional(static_cast<std::uint8_t>(*number)) : std::nullopt;
}

Json ComponentJson(float component) { return engine::JsonFromFloat(component); }
Json ComponentJson(int component) { return component; }

/// Serves exactly the type `T`.
template <class T>
class ValueConverter : public JsonConverter {
 public:
  bool CanConvert(const engine::ValueType& type) const final { return type.Is<T>(); }

  bool Read(const Json& json, const engine::ValueType&, void* value, ConfigReader&) const final {
    T read = *static_cast<T*>(value);
    if (!ReadValue(json, read)) return false;
    *static_cast<T*>(value) = std::move(read);
    return true;
  }

  void Write(const void* value, Json& json) const final { json = ToJson(*static_cast<const T*>(value)); }

 protected:
  virtual bool ReadValue(const Json& json, T& value) const = 0;
  virtual Json ToJson(const T& value) const = 0;
};

/// An object of named numbers.
template <class T, class Number, std::optional<Number> (*ReadNumber)(const Json&)>
class ComponentsConverter : public ValueConverter<T> {
 public:
  using Components = std::vector<std::pair<const char*, Number T::*>>;

  explicit ComponentsConverter(Components components) : components(std::move(components)) {}

 protected:
  bool ReadValue(const Json& json, T& value) const override {
    for (const auto& [name, member] : components) {
      const Json* component = engine::FindMember(json, name);
      if (!component || component->is_null()) continue;
      const std::optional<Number> number = ReadNumber(*component);
      if (!number) return false;
      value.*member = *number;
    }
    return json.is_object();
  }

  Json ToJson(const T& value) const override {
    Json json;
    for (const auto& [name, member] : components) json[name] = ComponentJson(value.*member);
    return json;
  }

 private:
  Components components;
};

Color32 ToBytes(Color32 color) { return color; }
Color32 ToBytes(Color color) {
  const auto byte = [](float channel) {
    return engine::SaturatingCast<std::uint8_t>(std::nearbyint(engine::Clamp01(channel) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetBytes(Color32& color, Color32 bytes) { color = bytes; }
void SetBytes(Color& color, Color32 bytes) {
  color = {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

/// Written as text; read from text or from an object of channels.
template <class T, class Number, std::optional<Number> (*ReadNumber)(const Json&)>
class ChannelsConverter final : public ComponentsConverter<T, Number, ReadNumber> {
  using Base = ComponentsConverter<T, Number, ReadNumber>;

 public:
  ChannelsConverter() : Base({{"r", &T::r}, {"g", &T::g}, {"b", &T::b}, {"a", &T::a}}) {}

 private:
  bool ReadValue(const Json& json, T& color) const override {
    if (!json.is_string()) return Base::ReadValue(json, color);
    const std::optional<Color32> parsed = ParseHtmlColor(json.get_ref<const std::string&>());
    if (parsed) SetBytes(color, *parsed);
    return parsed.has_value();
  }

  Json ToJson(const T& color) const override { return ToHtmlColor(ToBytes(color)); }
};

class AssetReferenceConverter final : public ValueConverter<AssetReference> {
  bool ReadValue(const Json& json, AssetReference& reference) const override {
    if (json.is_string()) reference.assetGuid = json.get<std::string>();
    return json.is_string();
  }

  Json ToJson(const AssetReference& reference) const override {
    return reference.assetGuid ? Json(*reference.assetGuid) : Json();
  }
};

using ColorConverter = ChannelsConverter<Color, float, ReadAsFloat>;
using Color32Converter = ChannelsConverter<Color32, std::uint8_t, ReadAsByte>;
using Vector2Converter = ComponentsConverter<engine::Vec2, float, ReadAsFloat>;
using Vector3Converter = ComponentsConverter<engine::Vec3, float, ReadAsFloat>;
using Vector4Converter = ComponentsConverter<engine::Vec4, float, ReadAsFloat>;
using Vector2IntConverter = ComponentsConverter<engine::Vec2i, int, ReadAsInt>;
using Vector3IntConverter = ComponentsConverter<engine::Vec3i, int, ReadAsInt>;
using RectConverter = ComponentsConverter<engine::Rect, float, ReadAsFloat>;
using RectIntConverter = ComponentsConverter<RectInt, int, ReadAsInt>;
using RectOffsetConverter = ComponentsConverter<RectOffset, int, ReadAsInt>;

template <class Converter>
std::shared_ptr<const JsonConverter> Make(typename Converter::Components components) {
  return std::make_shared<Converter>(std::move(components));
}

}  // namespace

const JsonConverters& CustomConverters::All() {
  using engine::Rect, engine::Vec2, engine::Vec2i, engine::Vec3, engine::Vec3i, engine::Vec4;
  static const JsonConverters all = {
      std::make_shared<AssetReferenceConverter>(),
      std::make_shared<ColorConverter>(),
      std::make_shared<Color32Converter>(),
      Make<Vector2Converter>({{"x", &Vec2::x}, {"y", &Vec2::y}}),
      Make<Vector3Converter>({{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}}),
      Make<Vector4Converter>({{"x", &Vec4::x}, {"y", &Vec4::y}, {"z", &Vec4::z}, {"w", &Vec4::w}}),
      Make<Vector2IntConverter>({{"x", &Vec2i::x}, {"y", &Vec2i::y}}),
      Make<Vector3IntConverter>({{"x", &Vec3i::x}, {"y", &Vec3i::y}, {"z", &Vec3i::z}}),
      Make<RectConverter>({{"x", &Rect::x}, {"y", &Rect::y}, {"w", &Rect::width}, {"h", &Rect::height}}),
      Make<RectIntConverter>({{"x", &RectInt::x}, {"y", &RectInt::y}, {"w", &RectInt::width}, {"h", &RectInt::height}}),
      Make<RectOffsetConverter>({{"top", &RectOffset::top},
                                 {"bottom", &RectOffset::bottom},
                                 {"right", &RectOffset::right},
                                 {"left", &RectOffset::left}}),
  };
  return all;
}

}  // namespace sdk
