#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "sdk/core/scene/pool/poolable_component.h"

namespace game::ButtonToy {

/// A pooled swelling that travels along the exit pipe.
class PipeBulge final : public sdk::PoolableGameObject {
 public:
  static void Describe(engine::Type<PipeBulge>& type);

  /// `newPath` has at least three points.
  void Init(const std::vector<engine::Ref<engine::Object>>& newPath);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// Units a second.
  float speed = 1;

  std::vector<engine::Ref<engine::Object>> path;
  std::size_t currentPathIndex = 0;
  engine::Vec3 baseScale{1};
};

}  // namespace game::ButtonToy
