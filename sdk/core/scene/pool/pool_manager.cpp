/*
 * Ties a pool to a component's life: creation builds the pool and registers it for its prefab, and
 * destruction withdraws it. The pool calls back into ObjectFactory whenever it needs a new copy.
 */
#include "sdk/core/scene/pool/pool_manager.h"

#include <fmt/format.h>

#include "sdk/core/scene/pool/pelko_pool.h"

namespace sdk {

void PoolManager::Describe(engine::Type<PoolManager>& type) {
  // Before anything that might spawn from it.
  type.Order(-100);
  type.Field("Prefab", &PoolManager::Prefab);
  type.Field("preload", &PoolManager::preload);
  type.Field("capacity", &PoolManager::capacity);
}

void PoolManager::OnCreate() {
  // Preloading calls ObjectFactory during this line, so Prefab must already be set when preload is
  // above 0.
  Pool.emplace([this](const auto& pool) { return ObjectFactory(pool); }, preload, capacity);
  PelkoPool::RegisterPool(Prefab, *this);
}

void PoolManager::OnDestroy() {
  // A second manager for the same prefab was never entered, and must not remove the first one's
  // entry.
  if (PelkoPool::FindPool(Prefab) == this) PelkoPool::UnRegisterPool(Prefab);
}

PoolableComponent* PoolManager::ObjectFactory(const sdk::Pool<PoolableComponent>& pool) {
  engine::Object* copy = Prefab->Instantiate();
  if (!copy) return nullptr;
  // The new copy is not counted yet, so numbering starts at 0: a prefab named Coin gives Coin_0,
  // then Coin_1.
  copy->SetName(fmt::format("{0}_{1}", Prefab->Name(), pool.TotalCount()));

  PoolableComponent* poolable = copy->Get<PoolableComponent>();
  if (!poolable) poolable = &copy->Add<PoolableGameObject>();
  if (!poolable->poolRoot) poolable->poolRoot = &GetObject();
  return poolable;
}

}  // namespace sdk
