#pragma once

#include "engine/scene/component.h"
#include "sdk/core/scene/pool/pool.h"

namespace sdk {

class PoolManager;

/// The component through which `PelkoPool` tells an object that it was handed out or taken back.
class PoolableComponent : public engine::Component, public IPoolable {
 public:
  static void Describe(engine::Type<PoolableComponent>& type);

  /// Whether the object waits below `poolRoot` while it is released.
  bool parentToPool = false;
  /// The pool's own object, unless data says otherwise.
  engine::Ref<engine::Object> poolRoot;

 protected:
  /// Moves the object below `poolRoot`, if `parentToPool` asks for that.
  void ReturnToPoolRoot();

 private:
  friend class PelkoPool;

  engine::Ref<PoolManager> origin;
};

/// Shown while it is spawned, hidden while it is released. A prefab without a poolable component gets this one.
class PoolableGameObject : public PoolableComponent {
 public:
  void OnSpawned() override;
  void OnReleased() override;
};

}  // namespace sdk
