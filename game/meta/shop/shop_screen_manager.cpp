/*
 * Subscribes the shop screen and its purchase buttons to PurchaseManager's product events, so that
 * one notice updates each listener for that kind of product. The events are reached through static
 * functions, so OnCreate needs no PurchaseManager instance.
 */
#include "game/meta/shop/shop_screen_manager.h"

#include "game/meta/shop/buttons/currency_pack_buttons.h"
#include "game/meta/shop/buttons/offer_buttons.h"
#include "game/meta/shop/shop_screen.h"

namespace game {

void ShopScreenManager::Describe(engine::Type<ShopScreenManager>& type) {
  type.Field("shopScreen", &ShopScreenManager::shopScreen).Default("/*");
  type.Field("hardCurrencuButtons", &ShopScreenManager::hardCurrencuButtons);
  type.Field("ticketPacksButtons", &ShopScreenManager::ticketPacksButtons);
  type.Field("runBonusesButtons", &ShopScreenManager::runBonusesButtons);
}

void ShopScreenManager::OnCreate() {
  using platform::Product;
  ShopScreen* screen = shopScreen;
  PurchaseManager::onRemoveAdProductBinded().Subscribe(screen, [screen](const Product& product, ProductState) {
    screen->SetNoAdsPrice(product);
    screen->ShowNoAdsPack();
  });
  PurchaseManager::onStarterPackBinded().Subscribe(screen, &ShopScreen::ShowStarterPack);
  // The starter pack notice also rechecks the no-ads pack, since ShowNoAdsPack ignores the product
  // and asks the purchase records afresh.
  PurchaseManager::onStarterPackBinded().Subscribe(screen, &ShopScreen::ShowNoAdsPack);

  for (ShopButtonCurrencyPack* button : hardCurrencuButtons) {
    PurchaseManager::onHardCurrencyPackBinded().Subscribe(button, &ShopButtonCurrencyPack::OnProductBinded);
  }
  for (ShopButtonRunBonus* button : runBonusesButtons) {
    PurchaseManager::onRunBonusBinded().Subscribe(
        button, [button](const Product& product, ProductState) { button->OnProductBinded(product); });
  }
  for (ShopButtonCurrencyPack* button : ticketPacksButtons) {
    PurchaseManager::onTicketPackBinded().Subscribe(button, &ShopButtonCurrencyPack::OnProductBinded);
  }
}

}  // namespace game
