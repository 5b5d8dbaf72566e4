/*
 * Reads and writes anchors and insets as JSON. Names are looked up as presets, numbers are widened
 * to four, and writing hands on four numbers, so an anchor read by name is written back as
 * numbers.
 */
#include "engine/ui/placement.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
namespace {

struct StretchPreset {
  std::string_view name;
  ui::Anchors anchors;
};

const StretchPreset kStretchPresets[] = {
    {"fill", {{0, 0}, {1, 1}}},
    {"top-fill", {{0, 1}, {1, 1}}},
    {"bottom-fill", {{0, 0}, {1, 0}}},
    {"left-fill", {{0, 0}, {0, 1}}},
    {"right-fill", {{1, 0}, {1, 1}}},
    {"horizontal-fill", {{0, 0.5f}, {1, 0.5f}}},
    {"vertical-fill", {{0.5f, 0}, {0.5f, 1}}},
};

std::optional<ui::Anchors> FindPreset(std::string_view name) {
  // Alignment names come first and give a single point: "top-right" has index 2, column 2 and row
  // 0, hence (1, 1).
  if (const auto point = ParseEnum<ui::Alignment>(name)) return ui::Anchors::At(*point);
  for (const StretchPreset& preset : kStretchPresets) {
    if (preset.name == name) return preset.anchors;
  }
  return std::nullopt;
}

/// One number stands for four, and two are repeated.
std::optional<Vec4> ReadFourNumbers(const Json& json) {
  // [8, 4] becomes 8, 4, 8, 4: as insets, 8 at the left and right and 4 at the top and bottom.
  if (Vec2 two; JsonForm<Vec2>::Read(json, two)) return Vec4(two, two);
  if (Vec4 four; JsonForm<Vec4>::Read(json, four)) return four;
  return std::nullopt;
}

}  // namespace

bool JsonForm<ui::Anchors>::Read(const Json& json, ui::Anchors& anchors) {
  std::optional<ui::Anchors> read;
  if (json.is_string()) {
    read = FindPreset(json.get_ref<const std::string&>());
  } else if (const auto numbers = ReadFourNumbers(json)) {
    read = {{numbers->x, numbers->y}, {numbers->z, numbers->w}};
  }
  // Input that is neither a known name nor numbers leaves `anchors` as it was and returns false.
  if (read) anchors = *read;
  return read.has_value();
}

void JsonForm<ui::Anchors>::Write(const ui::Anchors& anchors, Json& json) {
  JsonForm<Vec4>::Write({anchors.min, anchors.max}, json);
}

bool JsonForm<ui::Insets>::Read(const Json& json, ui::Insets& insets) {
  const auto numbers = ReadFourNumbers(json);
  if (numbers) insets = {numbers->x, numbers->y, numbers->z, numbers->w};
  return numbers.has_value();
}

void JsonForm<ui::Insets>::Write(const ui::Insets& insets, Json& json) {
  JsonForm<Vec4>::Write({insets.left, insets.top, insets.right, insets.bottom}, json);
}

}  // namespace engine
