#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/single_instance.h"

namespace engine {
class MixerGroup;
class Sound;
class SoundSource;
}  // namespace engine

namespace game {

/// The table of the game's sounds.
class SfxData final : public engine::Asset {
 public:
  struct AudioPlayer {
    static void Describe(engine::Type<AudioPlayer>& type);

    std::string name;
    std::vector<engine::Ref<engine::Sound>> clips;
    /// Its first clip loops from the start of the app, at the speed of the game.
    bool backgroundSound = false;
    float volume = 1;
  };

  static void Describe(engine::Type<SfxData>& type);

  std::vector<AudioPlayer> audioPlayers;
};

/// Plays the game's sounds by name, when the remote switch and the player's setting allow. It outlives scene loads.
class SfxSystem final : public engine::SingleInstance<SfxSystem> {
 public:
  static constexpr int kRandomClip = -1;

  static void Describe(engine::Type<SfxSystem>& type);

  static bool ZarvoSfxEnabled();
  /// Plays one clip of a player once. An unknown player or clip plays nothing.
  static void PlaySound(std::string_view playerName, int index = kRandomClip);
  /// Null for an unknown name.
  static const SfxData::AudioPlayer* GetAudioPlayer(std::string_view name);
  /// The player's volume, unless the preference "<systemName>volume" overrides it.
  static float GetAudioSystemVolume(std::string_view systemName);

 private:
  void OnCreateInstance() override;
  void OnStart() override;
  void OnUpdate() override;

  engine::SoundSource& AddSource(engine::Object& object, bool loop);
  void FollowSoundSwitches();
  void FollowTimeScale();

  engine::Ref<engine::MixerGroup> sfxMixerGroup;
  engine::Ref<SfxData> sfxData;

  engine::Ref<engine::SoundSource> oneShotsAudioSource;
  std::map<std::string, engine::Ref<engine::SoundSource>> audioSystemSourceDic;
  bool wasAudible = false;
};

}  // namespace game
