/*
 * Shows a popup once the menu is active, and ties a tutorial step to it. `Open` starts a routine
 * that waits, shows the popup and starts the step; `Close` ends whichever of these stages it
 * finds.
 */
#include "game/meta/onboarding/booster_shop_popup_onboarding.h"

#include <utility>

#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

bool MenuIsShown() { return References().MenuUIManager->GetObject().IsActive(); }

}  // namespace

void BoosterShopPopupOnboarding::Describe(engine::Type<BoosterShopPopupOnboarding>& type) {
  type.Field("PopupTransform", &BoosterShopPopupOnboarding::PopupTransform);
}

void BoosterShopPopupOnboarding::Open() {
  isOpen = true;
  started = false;
  // A second `Open` replaces the wait of the first, so that two routines never start the step side
  // by side.
  showing.Stop();
  // Owned by the component, not by its object, which is hidden while it waits.
  showing = engine::StartRoutine(this, ShowOnceMenuIsShown());
}

engine::Routine BoosterShopPopupOnboarding::ShowOnceMenuIsShown() {
  co_await engine::Until([] { return MenuIsShown(); });
  GetObject().SetActive(true);
  PopupTransform->SetLocalScale(0);
  engine::tween::Scale(PopupTransform, 1, 0.5f).SetEase(engine::Ease::OutBack);
  References().newOnboarding->askToOpenUpgradeShop->StartStep();
  started = true;
}

void BoosterShopPopupOnboarding::Close() {
  if (!isOpen) return;
  isOpen = false;
  showing.Stop();
  // Completes only a step that was started: closed while still waiting for the menu, it leaves the
  // step alone.
  if (std::exchange(started, false)) References().newOnboarding->askToOpenUpgradeShop->CompleteStep();
  GetObject().SetActive(false);
}

}  // namespace game
