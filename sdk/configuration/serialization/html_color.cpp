#include "sdk/configuration/serialization/html_color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/text.h"

namespace sdk {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

Color32 FromRgba(std::uint32_t rgba) {
  const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::optional<Color32> ParseHexDigits(std::string_view text) {
  std::string digits;
  const bool isShort = text.size() == 3 || text.size() == 4;
  for (const char digit : text) digits.append(isShort ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return FromRgba(rgba);
}

}  // namespace

std::optional<Color32> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (engine::EqualsIgnoreCase(name, text)) return FromRgba(rgb << 8 | 0xFF);
  }
  return std::nullopt;
}

std::string ToHtmlColor(Color32 color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace sdk
