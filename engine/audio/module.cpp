/*
 * Registers the audio module's asset and component types, each under its name, in one call.
 */
#include "engine/audio/module.h"

#include "engine/audio/mixer_group.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterType<MixerGroup>("MixerGroup");
  RegisterType<Sound>("Sound");
  RegisterType<SoundSource>("SoundSource");
}

}  // namespace engine
