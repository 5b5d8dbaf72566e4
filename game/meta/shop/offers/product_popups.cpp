/*
 * Shows product popups that share their price, buy button and visit report in ProductPopup, while
 * each subclass decides what happens around Show. Show stores the placement and opening time that
 * OnClick_Buy and ReportDismissal read later, so it has to run first. Closing has two paths: the
 * close button reports the dismissal and then closes, while a purchase calls Close alone.
 */
#include "game/meta/shop/offers/product_popups.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/motion/animator.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/onboarding/booster_recap_popup_onboarding.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {

void ProductPopup::Describe(engine::Type<ProductPopup>& type) {
  type.Field("textPrice", &ProductPopup::textPrice);
  type.Operation("OnClick_Buy", &ProductPopup::OnClick_Buy);
}

void ProductPopup::SetPrice(std::string_view price) { textPrice->SetText(price); }

// The prefix marks the popup as the source: opened with placement "Shop", it buys with
// "Popup_Shop".
void ProductPopup::OnClick_Buy() { PurchaseManager::Instance()->InitiatePurchase(sku, "Popup_" + placement); }

void ProductPopup::Show(std::string_view newPlacement) {
  placement = newPlacement;
  openedMenuDateTime = engine::Clock::Now();
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("MenuOpened:{}", name));
  GetObject().SetActive(true);
}

// Sends the time since Show as the event's value: a popup open for 7.5 seconds sends 7.5 with
// "MenuClosed:" and its name.
void ProductPopup::ReportDismissal() const {
  const double seconds = (engine::Clock::Now() - openedMenuDateTime).TotalSeconds();
  StudioAnalytics::TrackDesignEvent(fmt::format("MenuClosed:{}", name), static_cast<float>(seconds));
}

RemoveAdPopup::RemoveAdPopup() : ProductPopup(PurchaseManager::RemoveAdsSKu, "RemoveAdPopup") {}

void RemoveAdPopup::Describe(engine::Type<RemoveAdPopup>& type) {
  type.Base<ProductPopup>();
  type.Operation("OnClick_Close", &RemoveAdPopup::OnClick_Close);
}

void RemoveAdPopup::Open(std::string_view newPlacement) {
  References().speedManager->PauseFor(this);
  Show(newPlacement);
}

void RemoveAdPopup::Close() {
  // PurchaseManager closes every popup in its list, open or not; without this check a hidden one
  // would release a pause it does not hold.
  if (!GetObject().IsActiveSelf()) return;
  References().speedManager->UnPauseFor(this);
  GetObject().SetActive(false);
}

void RemoveAdPopup::OnClick_Close() {
  ReportDismissal();
  PurchaseManager::Instance()->CloseAllRemoveAdPopups();
}

StarterPackPopup::StarterPackPopup() : ProductPopup(PurchaseManager::BundleStarterPackSku, "StarterPackPopup") {}

void StarterPackPopup::Describe(engine::Type<StarterPackPopup>& type) {
  type.Base<ProductPopup>();
  type.Operation("OnClick_Close", &StarterPackPopup::OnClick_Close);
}

void StarterPackPopup::Open(std::string_view newPlacement) {
  // The stage is dressed before the menu disappears and the camera turns to it.
  References().WorldPack3DPreview->SetStarterPackVisuals();
  References().MenuUIManager->GetObject().SetActive(false);
  Show(newPlacement);
  References().CameraController->SetBool("WorldPack", true);
}

void StarterPackPopup::Close() {
  if (!GetObject().IsActiveSelf()) return;
  MenuUiManager& menu = *References().MenuUIManager;
  menu.GetObject().SetActive(true);
  References().CameraController->SetBool("WorldPack", false);
  References().WorldPack3DPreview->Close();
  GetObject().SetActive(false);
  // Comes last, when the menu is active again and this popup is gone, because the recap waits for
  // exactly that.
  if (menu.BoosterRecapPopupOnboarding->WaitingForClosingStarterPack) menu.BoosterRecapPopupOnboarding->StartAnimation();
}

void StarterPackPopup::OnClick_Close() {
  ReportDismissal();
  Close();
}

}  // namespace game
