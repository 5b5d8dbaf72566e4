#include "game/meta/onboarding/booster_shop_popup_onboarding.h"

#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"

namespace game {

void BoosterShopPopupOnboarding::Describe(engine::Type<BoosterShopPopupOnboarding>& type) {
  type.Field("PopupTransform", &BoosterShopPopupOnboarding::PopupTransform);
}

void BoosterShopPopupOnboarding::Open() {
  GetObject().SetActive(true);
  PopupTransform->SetLocalScale(0);
  engine::tween::Scale(PopupTransform, 1, 0.5f).SetEase(engine::Ease::OutBack);
  References().newOnboarding->askToOpenUpgradeShop->StartStep();
  isOpen = true;
}

void BoosterShopPopupOnboarding::Close() {
  if (!isOpen) return;
  isOpen = false;
  References().newOnboarding->askToOpenUpgradeShop->CompleteStep();
  GetObject().SetActive(false);
}

}  // namespace game
