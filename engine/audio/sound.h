#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace engine {

/// A recording, named in data as "sounds/merge": a WAV file of 16-bit mono samples.
class Sound final : public Asset {
 public:
  static void Describe(Type<Sound>& type);

  /// Null for bytes that are cut short or in another format.
  static std::unique_ptr<Sound> FromWav(std::string_view bytes);

  Sound(std::vector<std::int16_t> samples, int sampleRate) : samples(std::move(samples)), sampleRate(sampleRate) {}

  std::span<const std::int16_t> Samples() const { return samples; }
  int SampleRate() const { return sampleRate; }
  /// Seconds at pitch 1.
  float Duration() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

 private:
  std::vector<std::int16_t> samples;
  int sampleRate;
};

}  // namespace engine
