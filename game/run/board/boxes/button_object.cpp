/*
 * Gives the ammo box its look, sound and yield on top of the shared grid behaviour. The base class
 * decides when a box spawns, lands, changes state or merges, and calls the hooks here. Scale
 * effects run on the child `meshes`, while the tap bounce moves the box itself, so the two can
 * overlap.
 */
#include "game/run/board/boxes/button_object.h"

#include "engine/render/drawables/model_renderer.h"
#include "game/game_references.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/feedback/ui_revenue.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/device/sfx_system.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game::ButtonToy {
namespace {

namespace tween = engine::tween;

constexpr float kPopAmount = 1.05f, kPopSeconds = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kLandAmount = 0.15f, kLandSeconds = 0.25f;

}  // namespace

void ButtonObject::Describe(engine::Type<ButtonObject>& type) {
  type.Base<GridObject>();
  type.Field("meshRenderer", &ButtonObject::meshRenderer);
  type.Field("meshes", &ButtonObject::meshes);
  type.Field("disconnectedMaterial", &ButtonObject::disconnectedMaterial);
  type.Field("uiRevenue", &ButtonObject::uiRevenue);
  type.Field("confettiFx", &ButtonObject::confettiFx);
  type.Field("bulletPerClick", &ButtonObject::bulletPerClick);
  type.Field("bulletTier", &ButtonObject::bulletTier);
  type.Field("yOffset", &ButtonObject::yOffset);
}

// Remembered before a state change can swap in the grey material, so that reconnecting can restore
// it.
void ButtonObject::OnCreate() { baseMaterial = meshRenderer->GetMaterial(); }

void ButtonObject::OnSpawned() {
  GridObject::OnSpawned();
  tween::PunchScale(meshes, engine::Vec3(kPopAmount), kPopSeconds).Unscaled().OnComplete(this, [this] {
    confettiFx->SetActive(true);
  });
}

void ButtonObject::OnReleased() {
  tween::Kill(meshes);
  // A killed punch may stop at an odd scale, which the next box taken from the pool would keep.
  meshes->SetLocalScale(1);
  confettiFx->SetActive(false);
  GridObject::OnReleased();
}

// A squash as it settles, so that a drop reads as a landing.
void ButtonObject::OnLanded() {
  // The spawn punch may still be running; two punches on one object would both write its scale.
  tween::Kill(meshes);
  meshes->SetLocalScale(1);
  tween::PunchScale(meshes, engine::Vec3(kLandAmount, -kLandAmount, kLandAmount), kLandSeconds, 6).Unscaled();
}

void ButtonObject::OnMerge() {
  GridObject::OnMerge();
  // The merged box leaves the count here, not in `OnReleased`.
  References().ammoBoxManager->Remove(*this);
}

void ButtonObject::OnPointerDown(const engine::ui::PointerEvent& event) {
  GridObject::OnPointerDown(event);
  SfxSystem::PlaySound("SpawnAndHoldBox");
}

void ButtonObject::OnStateChanged(ButtonToy::State newState) {
  meshRenderer->SetMaterial(newState == State::Disconnected ? disconnectedMaterial : baseMaterial);
}

void ButtonObject::OnTap() {
  sdk::PelkoPool::Spawn<UIRevenue>(uiRevenue)->Spawn(GetObject().Position(), static_cast<float>(bulletPerClick));
  // A box that is held or landing has its position set by the drag, so it yields ammunition
  // without bouncing.
  if (!IsMoving()) Bounce();
  References().bulletGenerator->GenerateBullets(bulletPerClick, bulletTier);
}

void ButtonObject::Bounce() {
  _clickAnimation.Kill();
  // Each bounce starts from the resting place, not from the current height, so quick taps cannot
  // sink the box step by step.
  GetObject().SetLocalPosition(LatestLocalPosition - yOffset * engine::kUp);
  _clickAnimation = tween::LocalMoveY(GetObject(), LatestLocalPosition.y, kBounceSeconds);
}

}  // namespace game::ButtonToy
