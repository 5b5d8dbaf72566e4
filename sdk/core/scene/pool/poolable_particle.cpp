/*
 * Lets a particle effect return itself to its pool: spawning plays the system, and its stop event
 * triggers the release.
 */
#include "sdk/core/scene/pool/poolable_particle.h"

#include "engine/render/drawables/particle_system.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace sdk {

void PoolableParticle::Describe(engine::Type<PoolableParticle>& type) {
  type.Base<PoolableComponent>();
  type.Requires<engine::ParticleSystem>();
}

void PoolableParticle::OnCreate() {
  _particleSystem = GetObject().Get<engine::ParticleSystem>();
  // The system takes no action of its own on stopping, which leaves the object's fate to the
  // subscription below.
  _particleSystem->SetStopAction(engine::ParticleSystem::StopAction::kNone);
  _particleSystem->onStopped.Subscribe(this, [this] { PelkoPool::Release(GetObject()); });
}

void PoolableParticle::OnSpawned() {
  // Activation comes first, since it may be what creates the component and fills _particleSystem.
  GetObject().SetActive(true);
  // Not yet created while it waits below something hidden.
  if (_particleSystem) _particleSystem->Play();
}

void PoolableParticle::OnReleased() {
  ReturnToPoolRoot();
  GetObject().SetActive(false);
}

}  // namespace sdk
