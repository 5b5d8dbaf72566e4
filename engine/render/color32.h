/*
 * Packs colours into bytes and multiplies them channel by channel, with 255 standing for 1.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A `Color` in 8 bits a channel, as vertices hold it.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  }
  // Clamping keeps the cast in range, and the added half rounds to the nearest: 0.5 becomes 128.
  static std::uint8_t ToByte(float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); }

  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // The 255 leaves alpha itself unchanged: {200, 100, 0, 128} becomes {100, 50, 0, 128}.
  Color32 Premultiplied() const { return *this * Color32{a, a, a, 255}; }
  Color32 operator*(Color32 other) const {
    return {std::uint8_t(r * other.r / 255), std::uint8_t(g * other.g / 255), std::uint8_t(b * other.b / 255),
            std::uint8_t(a * other.a / 255)};
  }
  bool operator==(const Color32&) const = default;
};

}  // namespace engine
