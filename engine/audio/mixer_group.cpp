/*
 * Describes a mixer group's data and keeps its volume from 0 to 1: setting 1.5 gives 1.
 */
#include "engine/audio/mixer_group.h"

#include <algorithm>

namespace engine {

void MixerGroup::Describe(Type<MixerGroup>& type) {
  type.Property("volume", &MixerGroup::Volume, &MixerGroup::SetVolume);
  type.Field("parent", &MixerGroup::parent).Optional();
}

void MixerGroup::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
