#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/data/json_form.h"
#include "engine/scene/object.h"

namespace sdk {

/// A data-bank value of any type, or none: what listeners get that do not know the type.
struct RawData {
  bool operator==(const RawData&) const = default;

  std::variant<std::monostate, bool, int, float, double, std::string, engine::Vec2, engine::Vec3, engine::Quat,
               engine::Ref<engine::Object>>
      value;
};

/// "True", "1.5", "(1.00, 2.00)", an object's name; empty for none.
std::string ToText(const RawData& data);

/// Replaces "{0}", "{1}"... by the arguments' texts; "{{" and "}}" stand for braces. A number takes a style:
/// "{0:F2}" and "{0:0.00}" give two decimals, "{0:N0}" groups thousands. A faulty placeholder stays as it is.
std::string FormatData(std::string_view format, std::span<const RawData> arguments);

}  // namespace sdk

/// A Boolean, a number or a text.
template <>
struct engine::JsonForm<sdk::RawData> {
  static bool Read(const Json& json, sdk::RawData& data);
  static void Write(const sdk::RawData& data, Json& json);
};
