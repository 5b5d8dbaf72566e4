/*
 * Sells packs of gems and tickets for money. A click starts a purchase for the SKU that matches
 * PackQuantity; when a product with that SKU is bound as purchased, the button grants the currency
 * and lets icons fly. The base class does this flow, and the two subclasses supply only the SKU
 * lookup and the grant.
 */
#include "game/meta/shop/buttons/currency_pack_buttons.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/tickets_manager.h"

namespace game {
namespace {

// Looks the pack up by exact quantity: 300 finds the gem pack of 300, 301 finds none.
std::string_view SkuOf(std::span<const CurrencyPack> packs, int quantity, std::string_view currencyName) {
  const auto pack = std::ranges::find(packs, quantity, &CurrencyPack::quantity);
  if (pack != packs.end()) return pack->sku;
  engine::Log::Error("No {} package found for quantity: {}", currencyName, quantity);
  return {};
}

}  // namespace

void ShopButtonCurrencyPack::Describe(engine::Type<ShopButtonCurrencyPack>& type) {
  using Self = ShopButtonCurrencyPack;
  type.Field("PackQuantity", &Self::PackQuantity);
  type.Field("animatedCurrencyType", &Self::animatedCurrencyType);
  type.Field("animationOrigin", &Self::animationOrigin).Default("Picture");
  type.Field("textPrice", &Self::textPrice).Default("Price");
  type.Field("textQuantity", &Self::textQuantity).Default("Title");
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonCurrencyPack::OnProductBinded(const platform::Product& product, ProductState state) {
  const std::string_view sku = Sku();
  if (product.id != sku) return;
  textPrice->SetText(product.priceString);
  textQuantity->SetText(engine::NumberText(PackQuantity));
  // Any other binding only refreshes the texts; the currency is paid just for a purchased state on
  // an active product.
  if (state != ProductState::Purchased || !product.PurchaseActive) return;
  // Keeps what follows the last dot, so a.b.c becomes c. Without a dot, rfind gives npos, npos + 1
  // wraps to 0 and the whole SKU stays.
  Grant(sku.substr(sku.rfind('.') + 1));
  AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(*animationOrigin, animatedCurrencyType);
}

void ShopButtonCurrencyPack::OnClick_Buy() { PurchaseManager::Instance()->InitiatePurchase(Sku(), "Shop"); }

std::string_view ShopButtonBuyGems::Sku() const { return SkuOf(kGemPacks, PackQuantity, "hard currency"); }

void ShopButtonBuyGems::Grant(std::string_view itemID) const {
  GemManager::Instance()->AddGems(PackQuantity, "purchase", itemID);
}

std::string_view ShopButtonBuyTickets::Sku() const { return SkuOf(kTicketPacks, PackQuantity, "ticket"); }

void ShopButtonBuyTickets::Grant(std::string_view itemID) const {
  TicketsManager::Instance()->AddTickets(PackQuantity, "purchase", itemID);
}

}  // namespace game
