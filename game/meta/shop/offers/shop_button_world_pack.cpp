/*
 * Adds buying and a reward animation to the card that shows a world pack. The inherited SetVisuals
 * stores the world number that OnClick_Buy passes on, so a click buys the pack shown last.
 * PurchaseManager calls StartRessourceAnimation once a bought pack has been granted.
 */
#include "game/meta/shop/offers/shop_button_world_pack.h"

#include "engine/ui/rectangle.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/shop/purchase_manager.h"

namespace game {

void ShopButtonWorldPack::Describe(engine::Type<ShopButtonWorldPack>& type) {
  using Self = ShopButtonWorldPack;
  type.Base<WorldPackCard>();
  type.Field("animationOriginDamage", &Self::animationOriginDamage).Default("Damage");
  type.Field("animationOriginFireRate", &Self::animationOriginFireRate).Default("FireRate");
  type.Field("animationOriginHealth", &Self::animationOriginHealth).Default("Health");
  type.Field("animationOriginTicket", &Self::animationOriginTicket).Default("Tickets");
  type.Operation("OnClick_Buy", &Self::OnClick_Buy);
}

void ShopButtonWorldPack::OnClick_Buy() {
  // This placement tells purchases from the shop apart from the popup's "Popup_World_Pack" in
  // analytics.
  PurchaseManager::Instance()->TryBuyPack(currentlyProposedWorldNumber, "Shop_World_Pack");
}

void ShopButtonWorldPack::StartRessourceAnimation() {
  AnimatedCurrencyManager& flights = *AnimatedCurrencyManager::Instance();
  // Only the visuals start here; WorldPack::GiveRessources has already changed the balances.
  flights.StartCollectCoinAnimation(*animationOriginDamage, CurrencyType::TokenDamage);
  flights.StartCollectCoinAnimation(*animationOriginFireRate, CurrencyType::TokenFireRate);
  flights.StartCollectCoinAnimation(*animationOriginHealth, CurrencyType::TokenHealth);
  flights.StartCollectCoinAnimation(*animationOriginTicket, CurrencyType::Ticket);
}

}  // namespace game
