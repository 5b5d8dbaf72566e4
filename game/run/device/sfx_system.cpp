/*
 * Looks sounds up by name in a table and plays them through two kinds of source: a shared one for
 * one-shots, and a looping one for each background sound. One-shots check the sound switches when
 * they are asked for, while the loops are started and stopped by a check in every frame. Time
 * scale reaches both, as pitch for the loops and as pause and resume for the one-shots.
 */
#include "game/run/device/sfx_system.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "platform/preferences.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {
namespace {

bool IsAudible() { return SfxSystem::ZarvoSfxEnabled() && PlayerSettings().isSoundsOn; }

/// Not from the game's own numbers: a run must not depend on whether the sound is on.
int RandomIndex(std::size_t count) { return static_cast<int>(engine::Entropy::NextBits() % count); }

// A negative index picks a clip at random, and one past the end plays nothing. The empty list has
// to be ruled out first, because the random pick divides by the number of clips.
void Play(const SfxData::AudioPlayer& player, engine::SoundSource& source, int index) {
  if (player.clips.empty()) return;
  if (index < 0) index = RandomIndex(player.clips.size());
  if (index >= std::ssize(player.clips)) return;

  // Read at each start, so a changed volume preference reaches a loop only when it is started
  // again.
  const float volume = SfxSystem::GetAudioSystemVolume(player.name);
  if (source.Loops()) {
    source.SetClip(player.clips[index]);
    source.SetVolume(volume);
    source.Play();
  } else {
    // One-shots leave the source's own clip alone and take their volume with them, so sounds that
    // overlap can share one source.
    source.PlayOneShot(player.clips[index], volume);
  }
}

}  // namespace

void SfxData::AudioPlayer::Describe(engine::Type<AudioPlayer>& type) {
  type.Field("name", &AudioPlayer::name);
  type.Field("clips", &AudioPlayer::clips);
  type.Field("backgroundSound", &AudioPlayer::backgroundSound);
  type.Field("volume", &AudioPlayer::volume);
}

void SfxData::Describe(engine::Type<SfxData>& type) { type.Field("audioPlayers", &SfxData::audioPlayers); }

void SfxSystem::Describe(engine::Type<SfxSystem>& type) {
  type.Field("sfxMixerGroup", &SfxSystem::sfxMixerGroup);
  type.Field("sfxData", &SfxSystem::sfxData);
}

bool SfxSystem::ZarvoSfxEnabled() { return DVR::SFX_ENABLED(); }

void SfxSystem::PlaySound(std::string_view playerName, int index) {
  const SfxData::AudioPlayer* player = GetAudioPlayer(playerName);
  // The order of the checks matters: a null player also covers a missing instance, and the source
  // stays null until OnStart has run.
  if (player && Instance()->oneShotsAudioSource && IsAudible()) Play(*player, *Instance()->oneShotsAudioSource, index);
}

const SfxData::AudioPlayer* SfxSystem::GetAudioPlayer(std::string_view name) {
  if (!Instance()) return nullptr;
  const auto& players = Instance()->sfxData->audioPlayers;
  const auto player = std::ranges::find(players, name, &SfxData::AudioPlayer::name);
  return player == players.end() ? nullptr : &*player;
}

float SfxSystem::GetAudioSystemVolume(std::string_view systemName) {
  const SfxData::AudioPlayer* player = GetAudioPlayer(systemName);
  // The key is the name with "volume" appended, so "Click" reads "Clickvolume". Without a
  // preference, an unknown name gives 0.
  return platform::GetPreferences().GetFloat(std::string(systemName) + "volume", player ? player->volume : 0);
}

void SfxSystem::OnCreateInstance() { GetObject().KeepAcrossScenes(); }

void SfxSystem::OnStart() {
  oneShotsAudioSource = &AddSource(GetObject(), false);
  for (const SfxData::AudioPlayer& player : sfxData->audioPlayers) {
    if (!player.backgroundSound) continue;
    // Each loop needs a source of its own, since a source holds one looping clip. It sits on a
    // child of the object that is kept across scenes.
    audioSystemSourceDic[player.name] = &AddSource(engine::Object::Create(player.name, &GetObject()), true);
  }
  FollowSoundSwitches();
}

void SfxSystem::OnUpdate() {
  FollowSoundSwitches();
  FollowTimeScale();
}

engine::SoundSource& SfxSystem::AddSource(engine::Object& object, bool loop) {
  auto& source = object.Add<engine::SoundSource>();
  source.SetOutput(sfxMixerGroup);
  source.SetLoop(loop);
  return source;
}

// The remote switch may arrive late and the player may change the setting, so the music keeps following both.
void SfxSystem::FollowSoundSwitches() {
  // The loops also wait while the remote configuration is still expected. One-shots do not:
  // PlaySound asks only IsAudible.
  const bool isAudible = !sdk::Tarvik::Config::IsExpected() && IsAudible();
  // Acts only on a change; otherwise every frame would start the loops again. As wasAudible begins
  // as false, the first audible frame starts them.
  if (std::exchange(wasAudible, isAudible) == isAudible) return;
  for (const auto& [name, source] : audioSystemSourceDic) {
    if (isAudible) {
      // The names were copied from the same table, so the lookup finds an entry. Index 0 selects
      // the first clip, where the default would pick at random.
      Play(*GetAudioPlayer(name), *source, 0);
    } else {
      source->Stop();
    }
  }
}

void SfxSystem::FollowTimeScale() {
  const float timeScale = engine::Clock::TimeScale();
  // Music speeds up and slows down with the game: a time scale of 2 doubles the pitch, and 0 holds
  // the music still.
  for (const auto& [name, source] : audioSystemSourceDic) source->SetPitch(timeScale);
  // One-shots keep their normal pitch at any speed, so a pause has to halt them explicitly. The
  // state checks keep the calls to the moments of change.
  if (timeScale == 0 && oneShotsAudioSource->IsPlaying()) oneShotsAudioSource->Pause();
  if (timeScale > 0 && oneShotsAudioSource->IsPaused()) oneShotsAudioSource->Resume();
}

}  // namespace game
