/*
 * Drives one turret stand: the model on it, the bounce that invites a tap, and the lock message.
 * Bounce and selection both animate the scale of the stand's own object, so each passes through
 * `ResetScale` to end the other first, while the spin-in animates the model's object.
 */
#include "game/meta/inventory/turret_pedestal.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/ui/text/text.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/combat/turrets/turret_visual_selector.h"

namespace game {

namespace tween = engine::tween;
using engine::Ease;

void TurretPedestal::Describe(engine::Type<TurretPedestal>& type) {
  type.Field("TurretIndex", &TurretPedestal::TurretIndex);
  type.Field("Visual", &TurretPedestal::Visual).Default("*");
  type.Field("levelUpFX", &TurretPedestal::levelUpFX).Optional();
  type.Field("arrow", &TurretPedestal::arrow).Optional();
  type.Field("lockedMessage", &TurretPedestal::lockedMessage).Optional();
  type.Field("lockedText", &TurretPedestal::lockedText).Optional();
}

void TurretPedestal::SetVisual() {
  TurretVisual* visual = Visual->SetVisual(EquippedTurret(TurretIndex), engine::Layer::Named("InventoryPreview"));
  if (!visual) return;
  engine::Object& model = visual->GetObject();
  model.SetLocalScale(1.5f);
  // Shrinks from 1.5 to 1, and the easing dips a little below 1 before it settles.
  tween::Scale(model, 1, 0.5f).SetEase(Ease::OutBack);
  // Two full turns in one second, fast at first, which outlast the half second of scaling.
  tween::RotateBy(model, {0, 720, 0}, 1).SetEase(Ease::OutCirc);
}

void TurretPedestal::SetVisual(TurretType turretType) {
  Visual->SetVisual(turretType, engine::Layer::Named("UpgradePreview"));
}

void TurretPedestal::SelectionAnimation() {
  ResetScale(1.1f);
  tween::Scale(GetObject(), 1, 0.5f).SetEase(Ease::OutBack);
}

void TurretPedestal::StartBounceAnimation() {
  if (locked) return;
  ResetScale(1);
  // One way takes a quarter of a second, so a full swing from 1 to 1.1 and back takes half a
  // second. It has no end of its own and runs until `ResetScale` kills it.
  tween::Scale(GetObject(), 1.1f, 0.25f).SetEase(Ease::InOutSine).SetLoops(engine::kForever, engine::Loop::Yoyo);
  ShowArrow(true);
}

void TurretPedestal::StopBounceAnimation() {
  ResetScale(1);
  ShowArrow(false);
}

// Needs `lockedText` and `lockedMessage`, which `Describe` leaves optional.
void TurretPedestal::Lock(int world, int wave) {
  locked = true;
  lockedText->SetText(fmt::format("World {}\nWave {}", world, wave));
  lockedMessage->SetActive(true);
}

void TurretPedestal::Unlock() {
  locked = false;
  lockedMessage->SetActive(false);
}

void TurretPedestal::ResetScale(float scale) {
  // A tween still running would overwrite the scale set below.
  tween::Kill(GetObject());
  GetObject().SetLocalScale(scale);
}

void TurretPedestal::ShowArrow(bool shown) {
  if (arrow) arrow->SetActive(shown);
}

}  // namespace game
