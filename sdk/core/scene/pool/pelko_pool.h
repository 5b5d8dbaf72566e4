#pragma once

#include "engine/scene/prefab.h"

namespace sdk {

class PoolManager;

/// Hands out copies of prefabs and takes them back for reuse. A steady game allocates nothing here. Main thread only.
///
/// A copy is shown, by its `PoolableComponent::OnSpawned`, before it is placed, and keeps whatever state its last use
/// left. Every `Spawn` returns null, with an error in the log, when the prefab's pool is at its capacity.
class PelkoPool {
 public:
  static engine::Object* Spawn(const engine::Prefab* prefab);
  static engine::Object* Spawn(const engine::Prefab* prefab, engine::Vec3 position, engine::Quat rotation);
  static engine::Object* Spawn(const engine::Prefab* prefab, engine::Vec3 position, engine::Quat rotation,
                               engine::Object* parent);
  static engine::Object* Spawn(const engine::Prefab* prefab, engine::Object* parent,
                               engine::Keep keep = engine::Keep::kLocal);

  /// The `T` on the copy: `PelkoPool::Spawn<UIRevenue>(label)`.
  template <class T, class... Placement>
  static T* Spawn(const engine::Prefab* prefab, const Placement&... placement) {
    engine::Object* copy = Spawn(prefab, placement...);
    return copy ? copy->Get<T>() : nullptr;
  }

  /// Ignores null, an object that no pool handed out, and one whose pool is gone.
  static void Release(engine::Object* instance);
  static void Release(engine::Object& instance) { Release(&instance); }

  /// The first pool of a prefab stays its pool.
  static void RegisterPool(const engine::Prefab* prefab, PoolManager& manager);
  static void UnRegisterPool(const engine::Prefab* prefab);
  static PoolManager* FindPool(const engine::Prefab* prefab);
  /// Forgets every pool.
  static void Init();
};

}  // namespace sdk
