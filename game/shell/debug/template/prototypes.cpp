/*
 * Moves a physics body from joystick input, and runs a small purchase menu that reveals turrets in
 * list order. For the player, the frame update turns input into a target velocity and rotation,
 * and the fixed update applies both to the body, so those two fields carry the data between the
 * two steps. For the menu, one index walks two parallel lists, and closing waits for an animation
 * before the window and the upgrade button swap.
 */
#include "game/shell/debug/template/prototypes.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"

namespace game {

using engine::Vec3;

void PlayerController::Describe(engine::Type<PlayerController>& type) {
  type.Field("joystickData", &PlayerController::joystickData);
  type.Field("playerPosition", &PlayerController::playerPosition);
  type.Field("playerTransform", &PlayerController::playerTransform);
  type.Field("animator", &PlayerController::animator);
  type.Field("rb", &PlayerController::rb).Default("*");
  type.Field("normalized", &PlayerController::normalized);
  type.Field("speed", &PlayerController::speed);
  type.Field("animationVelocityFactor", &PlayerController::animationVelocityFactor);
  type.Property("active", &PlayerController::Active, &PlayerController::SetActive);
}

void PlayerController::OnCreate() { playerTransform->SetValue(&GetObject()); }

// Maps the stick's x and y to world x and z, then turns them by the camera's yaw alone, so its
// pitch never tilts the direction. Without a main camera, the stick follows the world axes. The
// length check keeps a centred stick from being normalized, which would divide by zero.
Vec3 PlayerController::InputDirection() const {
  engine::Vec2 input = joystickData->Value();
  if (normalized && glm::length(input) > 0) input = glm::normalize(input);
  const engine::Camera* camera = engine::Camera::Main();
  const float yaw = camera ? engine::ToEuler(camera->GetObject().Rotation()).y : 0;
  return engine::AngleAxis(yaw, engine::kUp) * Vec3(input.x, 0, input.y);
}

void PlayerController::OnUpdate() {
  targetVelocity = active ? InputDirection() * speed : Vec3(0);
  // A near-zero velocity gives no direction to look along, so the last rotation is kept when the
  // stick is released.
  if (glm::length(targetVelocity) > 0.1f) {
    // A frame of 0.02 s covers 0.2 of the remaining turn; from 0.1 s on, the clamp completes it
    // without overshooting.
    targetRotation = glm::slerp(targetRotation, engine::LookRotation(targetVelocity),
                                engine::Clamp01(engine::Clock::DeltaTime() * 10));
  }
  playerPosition->SetValue(GetObject().Position());
  animator->SetFloat("Velocity", glm::length(rb->Velocity()) * animationVelocityFactor);
}

void PlayerController::OnFixedUpdate() {
  if (!active) return;
  rb->AddAcceleration(targetVelocity);
  rb->GetObject().SetRotation(glm::normalize(targetRotation));
}

void TurretPurchase::Describe(engine::Type<TurretPurchase>& type) {
  type.Field("turrets", &TurretPurchase::turrets);
  type.Field("FXs", &TurretPurchase::FXs);
  type.Field("buttonAnim", &TurretPurchase::buttonAnim);
  type.Field("window", &TurretPurchase::window);
  type.Field("upgradeButton", &TurretPurchase::upgradeButton);
  type.Operation("BuyTurret", &TurretPurchase::BuyTurret);
  type.Operation("SetEnableMenu", &TurretPurchase::SetEnableMenu);
}

void TurretPurchase::BuyTurret() {
  // The index starts at -1, hence the signed sizes. With three turrets and two FXs, the second
  // purchase sets it to 1 and a third returns here.
  if (index + 1 >= std::min(std::ssize(turrets), std::ssize(FXs))) return;
  buttonAnim->SetTrigger("Click");
  engine::Object& turret = *turrets[++index];
  turret.SetLocalScale(0.0f);
  turret.SetActive(true);
  engine::tween::Scale(turret, 1.0f, 0.2f);
  FXs[index]->SetActive(true);
}

void TurretPurchase::SetEnableMenu(bool enable) {
  // Cancels a close that is still waiting, which would otherwise hide a menu reopened within its
  // 0.6 seconds.
  StopAllRoutines();
  if (enable) return ShowMenu(true);
  StartRoutine(CloseMenu());
}

engine::Routine TurretPurchase::CloseMenu() {
  if (auto* windowAnimator = window->Get<engine::Animator>()) windowAnimator->SetTrigger("Close");
  co_await engine::RealSeconds(0.6);
  ShowMenu(false);
}

void TurretPurchase::ShowMenu(bool shown) const {
  window->SetActive(shown);
  upgradeButton->SetActive(!shown);
}

}  // namespace game
