#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its own clip, and any number of overlapping one-shots, without a place in space.
///
/// Volume, pitch and pausing apply to all of them, and the time scale to none. It keeps time by the frame clock, so it
/// answers the same with or without a device. Hiding or disabling it stops everything.
class SoundSource final : public Component {
 public:
  static constexpr float kMaxPitch = 10;

  static void Describe(Type<SoundSource>& type);

  /// Starts the clip from its beginning, and ends a pause.
  void Play();
  /// Plays `sound` once, over whatever else is playing. While the source is paused, it waits with the rest.
  void PlayOneShot(const Sound* sound, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();

  /// Something is under way and not paused.
  bool IsPlaying() const { return !paused && !playbacks.empty(); }
  bool IsPaused() const { return paused; }

  Sound* Clip() const { return clip; }
  /// Counts from the next `Play`, like `SetLoop`.
  void SetClip(Sound* value) { clip = value; }
  bool Loops() const { return loop; }
  void SetLoop(bool value) { loop = value; }

  float Volume() const { return volume; }
  /// From 0 to 1.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  /// The speed of playing, from 0, which stands still, to `kMaxPitch`.
  void SetPitch(float value);
  void SetOutput(MixerGroup* group) { output = group; }

 private:
  struct Playback {
    VoiceId voice;
    float volumeScale;
    float secondsLeft;
    bool isClip;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

  void Begin(const Sound& sound, float volumeScale, bool isClip);
  void StopClip();
  VoiceSettings SettingsFor(float volumeScale) const;
  void AdjustVoices() const;

  Ref<Sound> clip;
  Ref<MixerGroup> output;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool paused = false;
  std::vector<Playback> playbacks;
};

}  // namespace engine
