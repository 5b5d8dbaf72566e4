#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

namespace game {

/// Pushes a body the way a joystick points, as the camera sees it.
class PlayerController final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerController>& type);

  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  engine::Vec3 InputDirection() const;

  engine::Ref<sdk::Vector2ScriptableData> joystickData;
  engine::Ref<sdk::Vector3ScriptableData> playerPosition;
  engine::Ref<sdk::TransformScriptableData> playerTransform;
  engine::Ref<engine::Animator> animator;
  bool normalized = false;
  float speed = 100;
  float animationVelocityFactor = 1;
  engine::Ref<engine::Body> rb;
  engine::Vec3 targetVelocity{0};
  engine::Quat targetRotation = engine::kNoRotation;
  bool active = true;
};

/// A prototype of buying turrets: each press brings out the next.
class TurretPurchase final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretPurchase>& type);

  void BuyTurret();
  void SetEnableMenu(bool enable);

 private:
  engine::Routine CloseMenu();
  void ShowMenu(bool shown) const;

  std::vector<engine::Ref<engine::Object>> turrets, FXs;
  engine::Ref<engine::Animator> buttonAnim;
  engine::Ref<engine::Object> window, upgradeButton;
  int index = -1;
};

/// Marks the template's effects; it does nothing.
class PEDestoryTimed final : public engine::Component {};

}  // namespace game
