#pragma once

#include <optional>

#include "engine/scene/prefab.h"
#include "sdk/core/scene/pool/poolable_component.h"

namespace sdk {

/// Hosts the pool of one prefab. Put one in a scene to preload copies or to limit their number; otherwise `PelkoPool`
/// makes one on the first spawn.
class PoolManager final : public engine::Component {
 public:
  static void Describe(engine::Type<PoolManager>& type);

  engine::Ref<const engine::Prefab> Prefab;
  /// Exists once the component is created.
  std::optional<sdk::Pool<PoolableComponent>> Pool;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  PoolableComponent* ObjectFactory(const sdk::Pool<PoolableComponent>& pool);

  int preload = 0;
  int capacity = 0;
};

}  // namespace sdk
