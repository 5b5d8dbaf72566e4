#pragma once

#include "engine/core/math.h"
#include "sdk/core/scene/pool/poolable_component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// A pooled "+3" or "+$4" that rises for a moment. "prefabs/board/revenue" is the one for dollars.
class UIRevenue final : public sdk::PoolableGameObject {
 public:
  static constexpr float WaitUntilUnspawn = 0.5f;

  static void Describe(engine::Type<UIRevenue>& type);

  void Spawn(engine::Vec3 position, float value);

 private:
  void OnUpdate() override;

  engine::Ref<engine::ui::Text> damageText;
  /// Units a second.
  float textSpeed = 0;
  /// The value is in dollars.
  bool revenue = false;

  float _timer = 0;
};

}  // namespace game
