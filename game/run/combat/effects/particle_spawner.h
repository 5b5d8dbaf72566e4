#pragma once

#include "engine/scene/prefab.h"

namespace game {

/// Shows pooled particle effects as its children, for the events of an animation.
class ParticleSpawner final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleSpawner>& type);

  void Spawn() { Spawn(GetObject().Position()); }
  void Spawn(engine::Vec3 position);

 private:
  engine::Ref<engine::Prefab> particlePrefab;
};

}  // namespace game
