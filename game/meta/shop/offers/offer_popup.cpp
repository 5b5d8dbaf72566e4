/*
 * Runs two product popups through one open and close sequence. Open stores the placement and time,
 * activates the object and calls OnOpened; Close deactivates it and calls OnClosed, so what a
 * subclass sets up in one it undoes in the other. The close button reports the visit and then
 * calls Dismiss, while a completed purchase closes the popup without that report.
 */
#include "game/meta/shop/offers/offer_popup.h"

#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/onboarding/booster_recap_popup_onboarding.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/shell/analytics/menu_visit.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {

void OfferPopup::Describe(engine::Type<OfferPopup>& type) {
  type.Field("price", &OfferPopup::price);
  type.Operation("OnClick_Buy", &OfferPopup::OnClick_Buy);
  type.Operation("OnClick_Close", &OfferPopup::OnClick_Close);
}

void OfferPopup::Open(std::string_view newPlacement) {
  placement = newPlacement;
  openedMenuDateTime = TrackMenuOpened(menuName);
  GetObject().SetActive(true);
  OnOpened();
}

void OfferPopup::Close() {
  // Keeps OnClosed paired with an opening, since CloseAllRemoveAdPopups also calls this on popups
  // that are already hidden.
  if (!GetObject().IsActiveSelf()) return;
  GetObject().SetActive(false);
  OnClosed();
}

void OfferPopup::SetPrice(std::string_view priceString) { price->SetText(priceString); }

void OfferPopup::OnClick_Buy() { PurchaseManager::Instance()->InitiatePurchase(sku, "Popup_" + placement); }

void OfferPopup::OnClick_Close() {
  TrackMenuClosed(menuName, openedMenuDateTime);
  Dismiss();
}

RemoveAdPopup::RemoveAdPopup() : OfferPopup("RemoveAdPopup", PurchaseManager::RemoveAdsSKu) {}

void RemoveAdPopup::OnOpened() { References().speedManager->PauseFor(this); }

void RemoveAdPopup::OnClosed() { References().speedManager->UnPauseFor(this); }

// ShowRemoveAdPopup opens every popup in the manager's list, so one close button has to close them
// all.
void RemoveAdPopup::Dismiss() { PurchaseManager::Instance()->CloseAllRemoveAdPopups(); }

StarterPackPopup::StarterPackPopup() : OfferPopup("StarterPackPopup", PurchaseManager::BundleStarterPackSku) {}

void StarterPackPopup::OnOpened() {
  References().WorldPack3DPreview->SetStarterPackVisuals();
  References().WorldPack3DPreview->ReplaceMenu();
}

void StarterPackPopup::OnClosed() {
  // The menu comes back before the recap that belongs to it starts its animation.
  References().WorldPack3DPreview->ReturnToMenu();
  BoosterRecapPopupOnboarding& recap = *References().MenuUIManager->BoosterRecapPopupOnboarding;
  if (recap.WaitingForClosingStarterPack) recap.StartAnimation();
}

}  // namespace game
