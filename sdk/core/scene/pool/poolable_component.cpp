/*
 * Shows and hides pooled objects, and moves them to and from their pool's root when parentToPool
 * is set.
 */
#include "sdk/core/scene/pool/poolable_component.h"

#include "engine/scene/object.h"

namespace sdk {

void PoolableComponent::Describe(engine::Type<PoolableComponent>& type) {
  type.Field("parentToPool", &PoolableComponent::parentToPool);
  type.Field("poolRoot", &PoolableComponent::poolRoot).Optional();
}

void PoolableComponent::ReturnToPoolRoot() {
  if (parentToPool) GetObject().SetParent(poolRoot);
}

void PoolableGameObject::OnSpawned() {
  // Undoes the move below poolRoot. Without parentToPool the object keeps its present parent.
  if (parentToPool) GetObject().SetParent(nullptr);
  GetObject().SetActive(true);
}

void PoolableGameObject::OnReleased() {
  GetObject().SetActive(false);
  ReturnToPoolRoot();
}

}  // namespace sdk
