#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/type.h"

// Small values that a configuration may hold beside the engine's vectors, colour and rectangle.
namespace sdk {

struct Color32 {
  static void Describe(engine::Type<Color32>& type);
  bool operator==(const Color32&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct RectInt {
  static void Describe(engine::Type<RectInt>& type);
  bool operator==(const RectInt&) const = default;

  int x = 0, y = 0, width = 0, height = 0;
};

struct RectOffset {
  static void Describe(engine::Type<RectOffset>& type);
  bool operator==(const RectOffset&) const = default;

  int left = 0, right = 0, top = 0, bottom = 0;
};

struct AssetReference {
  static void Describe(engine::Type<AssetReference>& type);
  bool operator==(const AssetReference&) const = default;

  std::optional<std::string> assetGuid;
};

}  // namespace sdk
