#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Repeatable chance for looks alone. It is apart from the game's generator, so that art never changes play.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed) {}

  /// From 0 up to but not including 1.
  float Next() {
    std::uint32_t bits = state += 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x21F0AAAD;
    bits = (bits ^ bits >> 15) * 0x735A2D97;
    return float((bits ^ bits >> 15) >> 8) / float(1 << 24);
  }
  float Between(float low, float high) { return Lerp(low, high, Next()); }

 private:
  std::uint32_t state;
};

}  // namespace engine
