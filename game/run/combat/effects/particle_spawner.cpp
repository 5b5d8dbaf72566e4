/*
 * Spawns its prefab through the shared pool, unrotated and with its own object as the parent.
 */
#include "game/run/combat/effects/particle_spawner.h"

#include "sdk/core/scene/pool/pelko_pool.h"

namespace game {

void ParticleSpawner::Describe(engine::Type<ParticleSpawner>& type) {
  type.Field("particlePrefab", &ParticleSpawner::particlePrefab);
  // The lambdas offer the one Spawn under two names, without and with a position.
  type.Operation("Spawn", [](ParticleSpawner& spawner) { spawner.Spawn(); });
  type.Operation("SpawnAt", [](ParticleSpawner& spawner, engine::Vec3 position) { spawner.Spawn(position); });
}

void ParticleSpawner::Spawn(engine::Vec3 position) {
  sdk::PelkoPool::Spawn(particlePrefab, position, engine::kNoRotation, &GetObject());
}

}  // namespace game
