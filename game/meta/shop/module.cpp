/*
 * Registers the shop's concrete component classes with the engine, each under a string equal to
 * its class name. RegisterShopTypes is the single entry point, keeps no state and makes the same
 * kind of call for each class, so no line depends on the one before it. The shared bases
 * OfferPopup and WorldPackCard are not registered here, only the classes that derive from them.
 */
#include "game/meta/shop/module.h"

#include "game/meta/shop/buttons/currency_pack_buttons.h"
#include "game/meta/shop/buttons/gem_priced_buttons.h"
#include "game/meta/shop/buttons/offer_buttons.h"
#include "game/meta/shop/offers/offer_popup.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/offers/shop_button_world_pack.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/shop/shop_screen.h"
#include "game/meta/shop/shop_screen_manager.h"

namespace game {

void RegisterShopTypes() {
  // The string is separate from the C++ name: renaming a class does not change the name it is
  // registered under.
  engine::RegisterType<Pack3DPreview>("Pack3DPreview");
  engine::RegisterType<PurchaseManager>("PurchaseManager");
  engine::RegisterType<RemoveAdPopup>("RemoveAdPopup");
  engine::RegisterType<ShopButtonBuyBoosters>("ShopButtonBuyBoosters");
  engine::RegisterType<ShopButtonBuyGems>("ShopButtonBuyGems");
  engine::RegisterType<ShopButtonBuyTickets>("ShopButtonBuyTickets");
  engine::RegisterType<ShopButtonBuyTokens>("ShopButtonBuyTokens");
  engine::RegisterType<ShopButtonNoAd>("ShopButtonNoAd");
  engine::RegisterType<ShopButtonRunBonus>("ShopButtonRunBonus");
  engine::RegisterType<ShopButtonStarterPack>("ShopButtonStarterPack");
  engine::RegisterType<ShopButtonWorldPack>("ShopButtonWorldPack");
  engine::RegisterType<ShopScreen>("ShopScreen");
  engine::RegisterType<ShopScreenManager>("ShopScreenManager");
  engine::RegisterType<StarterPackPopup>("StarterPackPopup");
  engine::RegisterType<WorldPackPopup>("WorldPackPopup");
}

}  // namespace game
