/*
 * Keeps one global table from prefab to pool and routes spawns and releases through it. A spawn
 * finds the prefab's pool or makes one, takes an item and notes on it which manager it came from;
 * a release follows that note back. The overloads with a placement or parent build on the plain
 * spawn.
 */
#include "sdk/core/scene/pool/pelko_pool.h"

#include "engine/core/global.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/log.h"
#include "sdk/core/scene/pool/pool_manager.h"

namespace sdk {
namespace {

/// By the id of the prefab's lifetime.
struct Pools {
  // The references do not keep a manager alive. An entry whose manager is destroyed reads as null,
  // which FindPool reports as no pool, so a new one can take its place.
  std::unordered_map<std::uint64_t, engine::Ref<PoolManager>> _pools;
};

Pools& ThePools() { return engine::Global<Pools>(); }

PoolManager& FindOrCreatePool(const engine::Prefab& prefab) {
  if (PoolManager* manager = PelkoPool::FindPool(&prefab)) return *manager;
  auto& manager = engine::Object::Create(prefab.Name() + " Pool").Add<PoolManager>();
  manager.Prefab = &prefab;
  // Prefab is set only after Add, so an OnCreate that runs within Add has no prefab to register.
  // This call enters the pool in the table. Such a pool keeps the defaults: nothing preloaded and
  // no limit.
  PelkoPool::RegisterPool(&prefab, manager);
  return manager;
}

}  // namespace

engine::Object* PelkoPool::Spawn(const engine::Prefab* prefab) {
  if (!prefab) return nullptr;
  PoolManager& manager = FindOrCreatePool(*prefab);
  PoolableComponent* item = manager.Pool->Spawn();
  if (!item) {
    engine::Log::Error("Not enough capacity in pool to instantiate : {}", prefab->Name());
    return nullptr;
  }
  // Release needs this to find the pool. It stays set after a release, so releasing twice still
  // reaches the pool, which then calls only OnReleased and leaves its counts alone.
  item->origin = &manager;
  return &item->GetObject();
}

engine::Object* PelkoPool::Spawn(const engine::Prefab* prefab, engine::Vec3 position, engine::Quat rotation) {
  engine::Object* copy = Spawn(prefab);
  if (!copy) return nullptr;
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return copy;
}

engine::Object* PelkoPool::Spawn(const engine::Prefab* prefab, engine::Vec3 position, engine::Quat rotation,
                                 engine::Object* parent) {
  // The parent is set first, so the position and rotation applied afterwards are the ones that
  // stand.
  engine::Object* copy = Spawn(prefab, parent, engine::Keep::kWorld);
  if (!copy) return nullptr;
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return copy;
}

engine::Object* PelkoPool::Spawn(const engine::Prefab* prefab, engine::Object* parent, engine::Keep keep) {
  engine::Object* copy = Spawn(prefab);
  if (copy) copy->SetParent(parent, keep);
  return copy;
}

void PelkoPool::Release(engine::Object* instance) {
  PoolableComponent* item = instance ? instance->Get<PoolableComponent>() : nullptr;
  if (item && item->origin) item->origin->Pool->Release(*item);
}

void PelkoPool::RegisterPool(const engine::Prefab* prefab, PoolManager& manager) {
  if (prefab && !FindPool(prefab)) ThePools()._pools[prefab->GetLifetime().Id()] = &manager;
}

void PelkoPool::UnRegisterPool(const engine::Prefab* prefab) {
  if (prefab) ThePools()._pools.erase(prefab->GetLifetime().Id());
}

PoolManager* PelkoPool::FindPool(const engine::Prefab* prefab) {
  // A null prefab takes the end iterator and so finds nothing, without reading its lifetime.
  const auto found = prefab ? ThePools()._pools.find(prefab->GetLifetime().Id()) : ThePools()._pools.end();
  return found == ThePools()._pools.end() ? nullptr : found->second.Get();
}

void PelkoPool::Init() { ThePools()._pools.clear(); }

}  // namespace sdk
