/*
 * Turns loosely typed values into text and fills format strings with them. ToText visits the
 * variant with TextOf. FormatData scans a format from left to right and hands each placeholder to
 * Fill, which picks the argument and lets StyledText apply the style. The JSON form reads plain
 * values into the variant and writes them back as their ToText text.
 */
#include "sdk/core/scene/data_bank/raw_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"

namespace sdk {
namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(engine::Vec2 v) const { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
  std::string operator()(engine::Vec3 v) const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
  std::string operator()(engine::Quat q) const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
  }
  std::string operator()(const engine::Ref<engine::Object>& object) const { return object ? object->Name() : ""; }
  // Takes int, float and double. A bool matches this as well, but the plain overload above wins
  // over a template, so it stays "True" or "False".
  std::string operator()(auto number) const { return engine::NumberText(number); }
};

// A bool does not count as a number, so a style on it is ignored and its plain text is used.
std::optional<double> NumberIn(const RawData& data) {
  if (const int* number = std::get_if<int>(&data.value)) return *number;
  if (const float* number = std::get_if<float>(&data.value)) return *number;
  if (const double* number = std::get_if<double>(&data.value)) return *number;
  return std::nullopt;
}

std::string StyledText(const RawData& data, std::string_view style) {
  const std::optional<double> number = NumberIn(data);
  if (!number || style.empty()) return ToText(data);
  if (style.starts_with('F') || style.starts_with('N')) {
    // "F1" gives one decimal; a bare "F", with no digits to parse, falls back to two.
    const std::string text = engine::FixedText(*number, engine::ParseNumber<std::uint8_t>(style.substr(1)).value_or(2));
    return style.starts_with('N') ? engine::GroupThousands(text) : text;
  }
  const std::size_t point = style.find('.');
  // Counts what follows the point: "0.00" has size 4 and its point at 1, so 4 - 1 - 1 = 2
  // decimals. "0.##" also gives 2, but its final '#' chooses the trimmed text.
  const int decimals = point == style.npos ? 0 : static_cast<int>(style.size() - point - 1);
  return style.ends_with('#') ? engine::TrimmedText(*number, decimals) : engine::FixedText(*number, decimals);
}

/// For "0" or "0:F2".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const RawData> arguments) {
  const std::size_t colon = placeholder.find(':');
  const auto index = engine::ParseNumber<std::size_t>(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;
  return StyledText(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string ToText(const RawData& data) { return std::visit(TextOf(), data.value); }

std::string FormatData(std::string_view format, std::span<const RawData> arguments) {
  std::string text;
  while (!format.empty()) {
    const bool isEscape = format.starts_with("{{") || format.starts_with("}}");
    // For "{0:F2}" the brace closes at 5, so Fill gets the 4 characters "0:F2" and 6 are removed.
    // Without a closing brace the '{' is plain text.
    const std::size_t close = format.starts_with('{') && !isEscape ? format.find('}') : format.npos;
    if (const auto filled = close == format.npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments)) {
      text += *filled;
      format.remove_prefix(close + 1);
    } else {
      // A faulty placeholder gives up only its '{' here. The scan goes on right behind it, so a
      // good placeholder further on is still filled.
      text += format.front();
      format.remove_prefix(isEscape ? 2 : 1);
    }
  }
  return text;
}

}  // namespace sdk

bool engine::JsonForm<sdk::RawData>::Read(const Json& json, sdk::RawData& data) {
  if (json.is_boolean()) {
    data.value = json.get<bool>();
  } else if (json.is_number_integer()) {
    data.value = SaturatingCast<int>(json.get<double>());
  } else if (json.is_number()) {
    data.value = json.get<float>();
  } else if (json.is_string()) {
    data.value = json.get<std::string>();
  } else {
    return false;
  }
  return true;
}

void engine::JsonForm<sdk::RawData>::Write(const sdk::RawData& data, Json& json) { json = sdk::ToText(data); }
