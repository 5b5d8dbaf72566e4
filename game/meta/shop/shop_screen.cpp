/*
 * Switches the shop's offers and categories on and off and keeps the scrolled column's layout in
 * step with the two value offers. Store notices come in through ShowStarterPack, SetNoAdsPrice and
 * ShowNoAdsPack, while the world pack follows the player's progress. The starter pack and world
 * pack slots share the category valueOffers, so a change to either ends in
 * CheckValueOfferCategoryVisibility.
 */
#include "game/meta/shop/shop_screen.h"

#include "engine/scene/input.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/rectangle.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/shop/buttons/offer_buttons.h"
#include "game/meta/shop/offers/shop_button_world_pack.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "sdk/core/pelko_korvel.h"

namespace game {

void ShopScreen::Describe(engine::Type<ShopScreen>& type) {
  type.Field("valueOffers", &ShopScreen::valueOffers);
  type.Field("noAdsPack", &ShopScreen::noAdsPack);
  type.Field("ticketsCategory", &ShopScreen::ticketsCategory);
  type.Field("boostersCategory", &ShopScreen::boostersCategory);
  type.Field("offset", &ShopScreen::offset);
  type.Field("contentSizeFitter", &ShopScreen::contentSizeFitter);
  type.Field("shopButtonStarterPack", &ShopScreen::shopButtonStarterPack).Default("*");
  type.Field("shopButtonWorldPack", &ShopScreen::shopButtonWorldPack).Default("*");
  type.Field("shopButtonNoAd", &ShopScreen::shopButtonNoAd).Default("*");
  type.Operation("OnClick_OpenVIPPopup", &ShopScreen::OnClick_OpenVIPPopup);
}

void ShopScreen::OnStart() {
  ticketsCategory->SetActive(DVR::ENABLE_010_FEATURES());
  offset->SetActive(DVR::ENABLE_010_FEATURES());
  // The comparison is strict, so the category is still hidden during AskToUseBooster itself;
  // ShowBoostersCategory can open it later without another start.
  boostersCategory->SetActive(Progress().onboardingStep > NewOnboardingManager::AskToUseBooster);
}

void ShopScreen::OnUpdate() {
  if (engine::Input::WasKeyPressed("M")) RefreshContentSizeFitter();
}

void ShopScreen::SetNoAdsPrice(const platform::Product& product) { shopButtonNoAd->SetPrice(product.priceString); }

void ShopScreen::ShowNoAdsPack() { noAdsPack->SetActive(!Purchases().NoAd()); }

void ShopScreen::ShowStarterPack(const platform::Product& product, ProductState state) {
  // Must precede the visibility check below, which reads this button's own active flag.
  shopButtonStarterPack->GetObject().SetActive(!product.PurchaseActive);
  CheckValueOfferCategoryVisibility();
  // Written both ways: a notice with an inactive product sets the record back to false.
  Purchases().starterPackProductPurchased = product.PurchaseActive;
  if (product.PurchaseActive) {
    sdk::PelkoKorvel::Bridge().HideBanner();
    // An owned pack that is merely Retrieved is recorded but not granted, or its contents would be
    // handed out again with each retrieval.
    if (state == ProductState::Purchased) shopButtonStarterPack->BuyStarterPack();
  } else {
    shopButtonStarterPack->SetPrice(product.priceString);
  }
  SaveManager::Save(false, false);
}

void ShopScreen::ShowWorldPack(const WorldPack* pack) {
  const bool offered = pack && pack->canBeProposed;
  shopButtonWorldPack->GetObject().SetActive(offered);
  if (offered) shopButtonWorldPack->SetVisuals(*pack);
  CheckValueOfferCategoryVisibility();
}

void ShopScreen::ShowBestWorldPack() {
  // GetPack gives null for a world without a pack, which ShowWorldPack takes as an empty slot.
  ShowWorldPack(PurchaseManager::Instance()->GetPack(Progress().bestChapterWave.chapter));
}

void ShopScreen::ShowBoostersCategory() { boostersCategory->SetActive(true); }

void ShopScreen::ScrollToBoosters() {
  if (!boostersCategory->IsActive()) return;
  const engine::Object* window = contentSizeFitter->GetObject().Parent();
  auto* list = window ? window->Get<engine::ui::ScrollList>() : nullptr;
  if (!list) return;
  // The heights and screen rectangles below are only right once the layout reflects what is now
  // active.
  contentSizeFitter->RebuildLayout();
  const float range = contentSizeFitter->Height() - engine::ui::Rectangle::Of(*window)->Height();
  const engine::Rect content = contentSizeFitter->ScreenRect();
  // Content that fits its window has nothing to scroll, and both values are divisors below.
  if (range <= 0 || content.height <= 0) return;
  // How far the category's top lies below the content's, in units of the content.
  const engine::Rect category = engine::ui::Rectangle::Of(*boostersCategory)->ScreenRect();
  // Screen distances are scaled to content units: with content 2000 units high that covers 1000 on
  // screen, a category top 300 lower on screen lies 600 units down.
  const float below = (content.Max().y - category.Max().y) * contentSizeFitter->Height() / content.height;
  // Position 1 is the top and 0 the bottom. In a window of 800 units the range is 1200, so 600
  // units down gives 0.5; a category 1500 down would give -0.25 and is clamped to the bottom.
  list->SetNormalizedPosition(engine::Clamp01(1 - below / range));
}

void ShopScreen::CheckValueOfferCategoryVisibility() {
  // The buttons' own flags are read, as these stay meaningful while the shop around them is
  // hidden.
  valueOffers->SetActive(shopButtonStarterPack->GetObject().IsActiveSelf() ||
                         shopButtonWorldPack->GetObject().IsActiveSelf());
  RefreshContentSizeFitter();
}

void ShopScreen::RefreshContentSizeFitter() { contentSizeFitter->RebuildLayout(); }

void ShopScreen::OnClick_OpenVIPPopup() { References().MenuUIManager->OpenVIPPopup(); }

}  // namespace game
