#pragma once

#include "sdk/core/scene/pool/poolable_component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace sdk {

/// Plays the particle system on its object when it is spawned, and releases itself when that has run out.
class PoolableParticle final : public PoolableComponent {
 public:
  static void Describe(engine::Type<PoolableParticle>& type);

  void OnSpawned() override;
  void OnReleased() override;

 private:
  void OnCreate() override;

  engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace sdk
