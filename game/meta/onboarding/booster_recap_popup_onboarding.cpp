/*
 * Shows a booster count in a popup, flies the booster to its tab and only then reveals the button.
 * `Open` writes the count and starts the animation, unless `WaitingForClosingStarterPack` leaves
 * that to another caller. Tweens carry the rest, and `OnClick_Close` hides the popup and kills
 * them.
 */
#include "game/meta/onboarding/booster_recap_popup_onboarding.h"

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/save/save_manager.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

void BoosterRecapPopupOnboarding::Describe(engine::Type<BoosterRecapPopupOnboarding>& type) {
  using Self = BoosterRecapPopupOnboarding;
  type.Field("BoosterTabTransform", &Self::BoosterTabTransform);
  type.Field("PopupTransform", &Self::PopupTransform);
  type.Field("BoosterTransform", &Self::BoosterTransform);
  type.Field("ButtonTransform", &Self::ButtonTransform);
  type.Field("boosterQuantityText", &Self::boosterQuantityText);
  type.Operation("OnClick_Close", &Self::OnClick_Close);
}

void BoosterRecapPopupOnboarding::Open(int boosterQuantity) {
  boosterQuantityText->SetText(std::to_string(boosterQuantity));
  if (!WaitingForClosingStarterPack) StartAnimation();
}

void BoosterRecapPopupOnboarding::StartAnimation() {
  const int step = Progress().onboardingStep;
  // At any other step the waiting flag keeps its value, though `Open` has already written the
  // count.
  if (step != NewOnboardingManager::EndOfSecondRunOfferBooster && step != NewOnboardingManager::WaitForOpenBoosterTab) {
    return;
  }
  // Only the first closing of the offer is waited for.
  WaitingForClosingStarterPack = false;
  GetObject().SetActive(true);
  // Zeroed before the tweens start, so that each part grows from nothing; the button stays so
  // until `SendBoosterToItsTab` ends.
  for (engine::Object* part : {BoosterTransform, ButtonTransform, PopupTransform}) part->SetLocalScale(0);

  tween::Scale(PopupTransform, 1, 0.5f).SetEase(Ease::OutBack);
  tween::Scale(BoosterTransform, 1, 1).SetEase(Ease::OutElastic).SetDelay(1).Unscaled();
  tween::DelayedCall(BoosterTransform.Get(), 2, [this] { SendBoosterToItsTab(); });
}

void BoosterRecapPopupOnboarding::SendBoosterToItsTab() {
  // One after another: 1 s of flight, 0.5 s of shrinking at the tab, then 0.5 s for the button, 2
  // s in all.
  engine::Sequence(*BoosterTransform)
      .Append(tween::Move(BoosterTransform, BoosterTabTransform->Position(), 1).SetEase(Ease::InBack))
      .Append(tween::Scale(BoosterTransform, 0, 0.5f).SetEase(Ease::InBack))
      .Append(tween::Scale(ButtonTransform, 1, 0.5f).SetEase(Ease::OutBack));
}

void BoosterRecapPopupOnboarding::OnClick_Close() {
  GetObject().SetActive(false);
  for (engine::Object* part : {BoosterTabTransform, PopupTransform, BoosterTransform, ButtonTransform})
    tween::Kill(part);
}

}  // namespace game
