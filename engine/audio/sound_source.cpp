/*
 * Keeps a list of what is playing, the clip and its one-shots, and counts each down by the frame
 * clock, whether or not a device exists. `Play` and `PlayOneShot` add to it through `Begin`. The
 * setters only store their values: `OnLateUpdate` passes them to the voices and drops the
 * playbacks that have run out.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"

namespace engine {

void SoundSource::Describe(Type<SoundSource>& type) {
  type.Field("clip", &SoundSource::clip).Optional();
  type.Field("output", &SoundSource::output).Optional();
  type.Field("loop", &SoundSource::loop);
  type.Field("playOnEnable", &SoundSource::playOnEnable);
  type.Property("volume", &SoundSource::Volume, &SoundSource::SetVolume);
  type.Property("pitch", &SoundSource::Pitch, &SoundSource::SetPitch);
  type.Operation("Play", &SoundSource::Play);
  type.Operation("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
  StopClip();
  // Comes before `Begin`, so that the clip does not start held. One-shots that were waiting go on
  // as well, even when there is no clip.
  Resume();
  if (clip) Begin(*clip, 1, true);
}

void SoundSource::PlayOneShot(const Sound* sound, float volumeScale) {
  if (sound) Begin(*sound, std::max(volumeScale, 0.0f), false);
}

void SoundSource::Stop() {
  if (AudioDevice* device = AudioDevice::Current()) {
    for (const Playback& playback : playbacks) device->Stop(playback.voice);
  }
  playbacks.clear();
  paused = false;
}

void SoundSource::Pause() {
  paused = true;
  AdjustVoices();
}

void SoundSource::Resume() {
  paused = false;
  AdjustVoices();
}

void SoundSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void SoundSource::SetPitch(float value) { pitch = std::clamp(value, 0.0f, kMaxPitch); }

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::OnLateUpdate() {
  // `Pause` has already held the voices, and the time left must stand still with them.
  if (paused) return;
  AdjustVoices();
  // At pitch 2 a sound of two seconds is over in one; at pitch 0 it never runs out. A loop's
  // infinity stays infinite.
  for (Playback& playback : playbacks) playback.secondsLeft -= Clock::UnscaledDeltaTime() * pitch;
  // The device may be a little behind the frame clock, so a voice is left to ring out.
  std::erase_if(playbacks, [](const Playback& playback) { return playback.secondsLeft <= 0; });
}

// A playback begun without a device keeps `kNone`, so it stays silent even if a device opens
// before it ends.
void SoundSource::Begin(const Sound& sound, float volumeScale, bool isClip) {
  if (!IsLive()) return;
  const bool loops = isClip && loop;
  AudioDevice* device = AudioDevice::Current();
  playbacks.push_back({
      .voice = device ? device->Start(sound, loops, SettingsFor(volumeScale)) : VoiceId::kNone,
      .volumeScale = volumeScale,
      .secondsLeft = loops ? std::numeric_limits<float>::infinity() : sound.Duration(),
      .isClip = isClip,
  });
}

void SoundSource::StopClip() {
  // There is at most one clip in the list, as `Play` removes the old one before it adds another.
  const auto playback = std::ranges::find(playbacks, true, &Playback::isClip);
  if (playback == playbacks.end()) return;
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(playback->voice);
  playbacks.erase(playback);
}

VoiceSettings SoundSource::SettingsFor(float volumeScale) const {
  // Volume 0.5, scale 0.5 and a group gain of 0.8 give 0.2. Pitch 0 is how a pause reaches the
  // device.
  return {.gain = volume * volumeScale * (output ? output->Gain() : 1), .pitch = paused ? 0 : pitch};
}

void SoundSource::AdjustVoices() const {
  if (AudioDevice* device = AudioDevice::Current()) {
    for (const Playback& playback : playbacks) device->Adjust(playback.voice, SettingsFor(playback.volumeScale));
  }
}

}  // namespace engine
