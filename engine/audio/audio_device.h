#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Sound;

/// One playing of a sound. It stays safe to use after the sound has ended.
enum class VoiceId : std::uint64_t { kNone };

struct VoiceSettings {
  float gain = 1;
  /// 0 holds the voice where it is.
  float pitch = 1;
};

/// Where sound goes. The host opens one and keeps it; while none exists, sources run as usual and nothing is heard.
/// One exists at a time, on the main thread. It is silent while the app is in the background.
class AudioDevice final : public Tracked {
 public:
  static constexpr int kVoiceCount = 32;

  /// The system's default output; null when there is none.
  static std::unique_ptr<AudioDevice> Open();
  /// A device that mixes only when `Render` asks; null when the system cannot.
  static std::unique_ptr<AudioDevice> OpenOffline(int sampleRate);
  static AudioDevice* Current() { return current; }

  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice() override;

  /// When all voices are busy, the oldest one that does not loop gives way.
  VoiceId Start(const Sound& sound, bool loop, VoiceSettings settings);
  void Adjust(VoiceId id, VoiceSettings settings);
  void Stop(VoiceId id);

  /// The next mono samples of an offline device.
  std::vector<float> Render(int sampleCount);

 private:
  struct Voice {
    unsigned source = 0;
    VoiceId id = VoiceId::kNone;
    bool loops = false;
    bool held = false;
  };

  struct Connection;

  explicit AudioDevice(std::unique_ptr<Connection> opened);
  static std::unique_ptr<AudioDevice> Create(std::unique_ptr<Connection> connection, const int* attributes);

  Voice* Find(VoiceId id);
  Voice* ClaimVoice();
  unsigned BufferOf(const Sound& sound);
  void Suspend(bool suspended);

  static inline AudioDevice* current = nullptr;

  std::unique_ptr<Connection> connection;
  std::array<Voice, kVoiceCount> voices;
  std::unordered_map<std::uint64_t, unsigned> buffers;
  std::uint64_t voicesStarted = 0;
};

}  // namespace engine
