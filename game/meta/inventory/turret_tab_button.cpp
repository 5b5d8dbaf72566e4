/*
 * Switches a tab between its pressed, unpressed and locked looks, and plays the passage from
 * locked to open. The `locked` flag and the look are kept apart: `Unlock(true)` clears the flag
 * but leaves the lock on show, and `UnlockAnimation` then has to follow. `ShowLock` sets the whole
 * look at once, both for the direct changes and at the end of the animation.
 */
#include "game/meta/inventory/turret_tab_button.h"

#include "engine/motion/tween.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/tweens.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr engine::Color kUnpressedIcon{0.3f, 0.3f, 0.3f, 1};
constexpr float kStepSeconds = 0.5f;

void SetPose(engine::ui::Graphic& graphic, float scale, float alpha) {
  graphic.GetObject().SetLocalScale(scale);
  graphic.SetAlpha(alpha);
}

// Both tweens start at `time`, so the graphic scales and fades together.
void InsertPose(const engine::Sequence& sequence, float time, engine::ui::Graphic& graphic, float scale, float alpha) {
  sequence.Insert(time, tween::Scale(graphic.GetObject(), scale, kStepSeconds));
  sequence.Insert(time, tween::Fade(&graphic, alpha, kStepSeconds));
}

}  // namespace

void TurretTabButton::Describe(engine::Type<TurretTabButton>& type) {
  type.Field("button", &TurretTabButton::button).Default(".");
  type.Field("imageButton", &TurretTabButton::imageButton).Default(".");
  type.Field("spritePressed", &TurretTabButton::spritePressed);
  type.Field("spriteUnpressed", &TurretTabButton::spriteUnpressed);
  type.Field("spriteLocked", &TurretTabButton::spriteLocked);
  type.Field("unlockedVisuals", &TurretTabButton::unlockedVisuals);
  type.Field("imageTurret", &TurretTabButton::imageTurret);
  type.Field("textUnlock", &TurretTabButton::textUnlock);
  type.Field("lockedVisuals", &TurretTabButton::lockedVisuals);
  type.Field("imageLock", &TurretTabButton::imageLock);
  type.Field("textLock", &TurretTabButton::textLock);
  type.Operation("TabButtonInteracted", &TurretTabButton::TabButtonInteracted);
  type.Operation("Lock", &TurretTabButton::Lock);
  type.Operation("Unlock", &TurretTabButton::Unlock);
  type.Operation("UnlockAnimation", &TurretTabButton::UnlockAnimation);
}

void TurretTabButton::Pressed() {
  // The open tab takes no further clicks until it is released by `Unpressed`.
  button->SetInteractable(false);
  imageButton->SetSprite(spritePressed);
  imageTurret->SetColor(engine::Color::White());
}

void TurretTabButton::Unpressed() {
  // Otherwise releasing a locked tab would make it clickable and replace its lock sprite.
  if (locked) return;
  button->SetInteractable(true);
  imageButton->SetSprite(spriteUnpressed);
  imageTurret->SetColor(kUnpressedIcon);
}

void TurretTabButton::Lock() {
  locked = true;
  ShowLock(true);
}

void TurretTabButton::Unlock(bool playAnimation) {
  locked = false;
  // The argument doubles as the look: true keeps the lock on show for the animation to remove,
  // false opens the tab at once.
  ShowLock(playAnimation);
}

void TurretTabButton::ShowLock(bool shown) {
  button->SetInteractable(!shown);
  imageButton->SetSprite(shown ? spriteLocked : spriteUnpressed);
  unlockedVisuals->SetActive(!shown);
  lockedVisuals->SetActive(shown);
  // Undoes the scale of 2 and alpha of 0 that `UnlockAnimation` leaves on the lock, so that a
  // later `Lock` can be seen.
  SetPose(*imageLock, 1, 1);
  SetPose(*textLock, 1, 1);
}

void TurretTabButton::UnlockAnimation() {
  const auto play = [this] {
    // With steps of 0.5 s, the lock goes from 0 to 0.5, its text from 0.5 to 1, and the turret and
    // its text come in together from 1 to 1.5.
    const engine::Sequence sequence(this);
    InsertPose(sequence, 0, *imageLock, 2, 0);
    InsertPose(sequence, kStepSeconds, *textLock, 2, 0);
    // Appended while the sequence is 1 s long, so it sets the starting pose just as the tweens
    // below begin. Added after them, it would come at 1.5 s, when they are done.
    sequence.AppendCallback(this, [this] {
      unlockedVisuals->SetActive(true);
      SetPose(*imageTurret, 2, 0);
      SetPose(*textUnlock, 2, 0);
    });
    InsertPose(sequence, 2 * kStepSeconds, *imageTurret, 1, 1);
    InsertPose(sequence, 2 * kStepSeconds, *textUnlock, 1, 1);
    // Only now does the tab get its open sprite and take clicks.
    sequence.OnComplete(this, [this] { ShowLock(false); });
  };
  tween::DelayedCall(this, 0.5f, play).Unscaled();
}

}  // namespace game
