/*
 * Runs the shop buttons for the ad removal, the starter pack and the run bonuses. A click on one
 * of them only starts a purchase; nothing is granted there. The starter pack pays out through
 * BuyStarterPack, guarded by a saved flag, while a run bonus takes its owned state from the
 * product bound to it and copies that into the save.
 */
#include "game/meta/shop/buttons/offer_buttons.h"

#include <array>

#include "engine/ui/controls/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

constexpr int kStarterPackGems = 300;
constexpr int kStarterPackTokens = 200;

// Pairs a SKU with a pointer to the saved flag it controls, so one class can serve each bonus
// without a branch per flag.
struct RunBonusProduct {
  std::string_view sku;
  bool SaveContainer::IAP::*purchased;
};

const RunBonusProduct& ProductOf(RunBonus bonus) {
  // Indexed by the enum's value, so the rows must keep the order of RunBonus: ClickSpeed is 1 and
  // finds the second row. A new enumerator needs a row here, or the index runs past the array.
  static constexpr std::array<RunBonusProduct, 3> kProducts{{
      {PurchaseManager::TokenDropRunBonusSku, &SaveContainer::IAP::tokenRunBonusPurchased},
      {PurchaseManager::ClickSpeedRunBonusSku, &SaveContainer::IAP::clickSpeedRunBonusPurchased},
      {PurchaseManager::PowerUpChoiceRunBonusSku, &SaveContainer::IAP::powerUpChoiceRunBonusPurchased},
  }};
  return kProducts[static_cast<std::size_t>(bonus)];
}

void BuyInShop(std::string_view sku) { PurchaseManager::Instance()->InitiatePurchase(sku, "Shop"); }

}  // namespace

void ShopButtonNoAd::Describe(engine::Type<ShopButtonNoAd>& type) {
  type.Field("textPrice", &ShopButtonNoAd::textPrice).Default("Price");
  type.Operation("OnClick_Buy", &ShopButtonNoAd::OnClick_Buy);
}

void ShopButtonNoAd::SetPrice(std::string_view price) { textPrice->SetText(price); }

void ShopButtonNoAd::OnClick_Buy() { BuyInShop(PurchaseManager::RemoveAdsSKu); }

void ShopButtonStarterPack::Describe(engine::Type<ShopButtonStarterPack>& type) {
  using Self = ShopButtonStarterPack;
  type.Field("textPrice", &Self::textPrice).Default("Price");
  type.Field("animationOriginDamage", &Self::animationOriginDamage);
  type.Field("animationOriginFireRate", &Self::animationOriginFireRate);
  type.Field("animationOriginHealth", &Self::animationOriginHealth);
  type.Field("animationOriginGem", &Self::animationOriginGem);
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonStarterPack::SetPrice(std::string_view price) { textPrice->SetText(price); }

void ShopButtonStarterPack::OnClick_Buy() { BuyInShop(PurchaseManager::BundleStarterPackSku); }

void ShopButtonStarterPack::BuyStarterPack() {
  // The flag keeps a second call from paying again; the first pays 300 gems and 200 tokens of each
  // kind.
  if (!Purchases().starterPackProductRewardGiven) {
    GemManager::Instance()->AddGems(kStarterPackGems, "purchase", "StarterPack");
    for (const Token token : kAllTokens) {
      TokenManager::Instance()->OnTokenChanged(kStarterPackTokens, sdk::ResourceFlowType::Source, "purchase",
                                               "StarterPack", token);
    }
    Purchases().starterPackProductRewardGiven = true;
  }
  AnimatedCurrencyManager& flights = *AnimatedCurrencyManager::Instance();
  flights.StartCollectCoinAnimation(*animationOriginDamage, CurrencyType::TokenDamage);
  flights.StartCollectCoinAnimation(*animationOriginFireRate, CurrencyType::TokenFireRate);
  flights.StartCollectCoinAnimation(*animationOriginHealth, CurrencyType::TokenHealth);
  flights.StartCollectCoinAnimation(*animationOriginGem, CurrencyType::Gem);
}

void ShopButtonRunBonus::Describe(engine::Type<ShopButtonRunBonus>& type) {
  using Self = ShopButtonRunBonus;
  type.Field("runBonus", &Self::runBonus);
  type.Field("button", &Self::button).Default(".");
  type.Field("textPrice", &Self::textPrice).Default("Price");
  type.Field("greenCheck", &Self::greenCheck).Default("Owned");
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonRunBonus::OnProductBinded(const platform::Product& product) {
  const RunBonusProduct& bonus = ProductOf(runBonus);
  if (product.id != bonus.sku) return;
  const bool owned = product.PurchaseActive;
  // Written both ways, so a product that is no longer active also clears the saved flag.
  Purchases().*bonus.purchased = owned;
  // Only this bonus also changes something outside the save here: the speed manager's setting
  // follows ownership, on or off.
  if (runBonus == RunBonus::ClickSpeed) References().speedManager->SetSpeed(owned);
  textPrice->SetText(product.priceString);
  // Price and check mark take turns: an owned bonus shows the check, hides the price and cannot be
  // clicked.
  textPrice->GetObject().SetActive(!owned);
  button->SetInteractable(!owned);
  greenCheck->SetActive(owned);
}

void ShopButtonRunBonus::OnClick_Buy() { BuyInShop(ProductOf(runBonus).sku); }

}  // namespace game
