#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// A volume that several sources share. A group may feed another, up to a master group.
class MixerGroup final : public Asset {
 public:
  static void Describe(Type<MixerGroup>& type);

  float Volume() const { return volume; }
  /// From 0 to 1. Sounds that are playing follow within a frame.
  void SetVolume(float value);

  /// This group's volume times those of the groups that it feeds.
  float Gain() const { return parent ? volume * parent->Gain() : volume; }

 private:
  float volume = 1;
  Ref<MixerGroup> parent;
};

}  // namespace engine
