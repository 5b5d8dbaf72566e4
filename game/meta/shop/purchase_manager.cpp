/*
 * Connects the platform store to the shop: it starts purchases, receives products and results, and
 * passes each product to the code that handles its kind. Retrieved and purchased products take the
 * same binding path, and ProductState tells them apart, so prices and ownership are refreshed by
 * both while world pack rewards follow only a purchase. The id of a purchase in progress is kept
 * in the preferences, so that one interrupted by the app's end can be delivered when products are
 * next retrieved. It also owns the world packs and opens and closes the offer popups.
 */
#include "game/meta/shop/purchase_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "game/game_references.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/meta/shop/buttons/currency_pack_buttons.h"
#include "game/meta/shop/offers/offer_popup.h"
#include "game/meta/shop/offers/shop_button_world_pack.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/meta/shop/shop_screen.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "platform/preferences.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/tracking/analytics.h"

namespace game {

namespace {

// The events live in one engine::Global object instead of in the manager's fields, and the
// accessors below hand out references to them.
struct PurchaseManagerState {
  PurchaseManager::ProductEvent onRemoveAdProductBinded;
  PurchaseManager::ProductEvent onHardCurrencyPackBinded;
  PurchaseManager::ProductEvent onTicketPackBinded;
  PurchaseManager::ProductEvent onStarterPackBinded;
  PurchaseManager::ProductEvent onRunBonusBinded;
  // Carries whether the player is subscribed, the state, then the weekly and the monthly product;
  // either product is empty if it was not in the batch.
  engine::Event<bool, ProductState, std::optional<platform::Product>, std::optional<platform::Product>>
      onVipSubscriptionsBinded;
};

}  // namespace

PurchaseManager::ProductEvent& PurchaseManager::onRemoveAdProductBinded() {
  return engine::Global<PurchaseManagerState>().onRemoveAdProductBinded;
}
PurchaseManager::ProductEvent& PurchaseManager::onHardCurrencyPackBinded() {
  return engine::Global<PurchaseManagerState>().onHardCurrencyPackBinded;
}
PurchaseManager::ProductEvent& PurchaseManager::onTicketPackBinded() {
  return engine::Global<PurchaseManagerState>().onTicketPackBinded;
}
PurchaseManager::ProductEvent& PurchaseManager::onStarterPackBinded() {
  return engine::Global<PurchaseManagerState>().onStarterPackBinded;
}
PurchaseManager::ProductEvent& PurchaseManager::onRunBonusBinded() {
  return engine::Global<PurchaseManagerState>().onRunBonusBinded;
}

engine::Event<bool, ProductState, std::optional<platform::Product>, std::optional<platform::Product>>&
PurchaseManager::onVipSubscriptionsBinded() {
  return engine::Global<PurchaseManagerState>().onVipSubscriptionsBinded;
}

namespace {

using platform::Product;
using Self = PurchaseManager;

// World pack skus must stay in world order: BindProductV2 turns a position into a world number,
// and TryBuyPack does the reverse.
constexpr std::array kRunBonusSkus{Self::TokenDropRunBonusSku, Self::ClickSpeedRunBonusSku,
                                   Self::PowerUpChoiceRunBonusSku};
/// From `WorldPack::kFirstWorld` on.
constexpr std::array kWorldPackSkus{Self::WorldPack2Sku, Self::WorldPack3Sku, Self::WorldPack4Sku,
                                    Self::WorldPack5Sku, Self::WorldPack6Sku, Self::WorldPack7Sku,
                                    Self::WorldPack8Sku, Self::WorldPack9Sku, Self::WorldPack10Sku};

// The projection lets the same search run over plain skus or over structs that hold one, such as
// CurrencyPack.
template <class Range, class Projection = std::identity>
bool Lists(const Range& range, std::string_view sku, Projection projection = {}) {
  return std::ranges::find(range, sku, projection) != range.end();
}

std::optional<Product> FindProduct(std::span<const Product> products, std::string_view sku) {
  const auto found = std::ranges::find(products, sku, &Product::id);
  return found == products.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void PurchaseManager::Describe(engine::Type<PurchaseManager>& type) {
  type.Field("worldPacks", &Self::worldPacks);
  type.Field("removeAdPopups", &Self::removeAdPopups);
  type.Field("starterPackPopup", &Self::starterPackPopup);
  type.Field("removeAdsButton", &Self::removeAdsButton);
  type.Field("worldPackPopup", &Self::worldPackPopup).Default("/*");
  type.Operation("ShowRemoveAdPopup", &Self::ShowRemoveAdPopup);
}

void PurchaseManager::OnCreateInstance() {
  GetObject().KeepAcrossScenes();
  // Sets quantities only. The store later writes the price and canBeProposed, so neither
  // overwrites the other.
  InitIapWorldPackBalancing();
}

void PurchaseManager::OnStart() {
  platform::Store& store = platform::GetStore();
  // Subscribed before Initialize, so that no result can arrive without a handler.
  store.onProductsRetrieved.Subscribe(this, &Self::OnProductsRetrieved);
  store.onPurchaseSucceeded.Subscribe(this, &Self::OnPurchaseSuccessForProduct);
  store.onPurchaseFailed.Subscribe(this, &Self::OnPurchaseFailedWithError);
  store.Initialize();
}

void PurchaseManager::InitiatePurchase(std::string_view productSku, std::string_view placement) {
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Purchase Started:{}:{}", productSku, placement));
  // Kept for the completion event, because the store's success callback brings only the product.
  // In a purchase delivered after a restart, it is empty.
  lastPlacementKnown = placement;
  // On the disk before the store can take the money.
  platform::GetPreferences().SetString(kPendingPurchaseKey, productSku);
  platform::GetPreferences().Flush();
  platform::GetStore().Purchase(productSku);
}

void PurchaseManager::OnPurchaseFailedWithError() {
  lastPlacementKnown.clear();
  // With the key gone, the next product retrieval does not treat the failed purchase as one still
  // to deliver.
  platform::GetPreferences().DeleteKey(kPendingPurchaseKey);
}

void PurchaseManager::OnProductsRetrieved(const std::vector<Product>& products) {
  // Read before the key is deleted on the next line; the local copy decides below whether there is
  // something to deliver.
  const std::string pending = platform::GetPreferences().GetString(kPendingPurchaseKey);
  platform::GetPreferences().DeleteKey(kPendingPurchaseKey);
  BindProductsV2(products, ProductState::Retrieved);
  BindSubscriptions(products, ProductState::Retrieved);
  const auto sold = std::ranges::find(products, pending, &Product::id);
  // The product must also be owned: an id left by a purchase that was started but never paid for
  // delivers nothing.
  if (!pending.empty() && sold != products.end() && sold->PurchaseActive) {
    engine::Log::Info("The purchase of {} was not delivered before the app ended: delivering it now.", pending);
    OnPurchaseSuccessForProduct(*sold);
  }
}

void PurchaseManager::OnPurchaseSuccessForProduct(const Product& product) {
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("PurchaseComplete:{}:{}", product.id, lastPlacementKnown));
  lastPlacementKnown.clear();
  // Each bind handles its own kinds of product and ignores the rest, so calling both covers every
  // sku without a check here.
  BindProductV2(product, ProductState::Purchased);
  BindSubscriptions({&product, 1}, ProductState::Purchased);
  platform::GetPreferences().DeleteKey(kPendingPurchaseKey);
  // Comes after the binds so that what they granted, including a world pack's flag, is part of
  // this save.
  SaveManager::Save(true, false);
  sdk::Analytics::SetUserProperty("purchaser", true);
}

void PurchaseManager::BindProductsV2(std::span<const Product> products, ProductState state) {
  for (const Product& product : products) BindProductV2(product, state);
}

// Picks the first kind whose list contains the sku. Subscriptions match none of them and pass
// through silently, because BindSubscriptions needs to see the weekly and monthly products
// together.
void PurchaseManager::BindProductV2(const Product& product, ProductState state) {
  const std::string_view sku = product.id;
  if (Lists(kGemPacks, sku, &CurrencyPack::sku)) {
    onHardCurrencyPackBinded().Raise(product, state);
  } else if (Lists(kTicketPacks, sku, &CurrencyPack::sku)) {
    onTicketPackBinded().Raise(product, state);
  } else if (Lists(kRunBonusSkus, sku)) {
    onRunBonusBinded().Raise(product, state);
  } else if (sku == BundleStarterPackSku) {
    BindStarterPack(product, state);
  } else if (sku == RemoveAdsSKu) {
    BindRemoveAds(product, state);
  } else if (const auto pack = std::ranges::find(kWorldPackSkus, sku); pack != kWorldPackSkus.end()) {
    // The fourth sku, WorldPack5Sku, has position 3, and 2 + 3 gives world 5.
    BindWorldPack(WorldPack::kFirstWorld + static_cast<int>(pack - kWorldPackSkus.begin()), product, state);
  }
}

void PurchaseManager::BindRemoveAds(const Product& product, ProductState state) {
  for (const auto& popup : removeAdPopups) popup->SetPrice(product.priceString);
  // Follows the store in both directions: a product that is no longer active clears the flag. It
  // is written before the event, so listeners already read the new value.
  Purchases().removeAdsProductPurchased = product.PurchaseActive;
  SaveManager::Save(false, false);
  if (product.PurchaseActive) sdk::PelkoKorvel::Bridge().HideBanner();
  // Closing the popups also lifts the pause that they hold on the game.
  if (state == ProductState::Purchased) CloseAllRemoveAdPopups();
  onRemoveAdProductBinded().Raise(product, state);
  SetRemoveAdsButtonsAvailability();
}

void PurchaseManager::BindStarterPack(const Product& product, ProductState state) {
  starterPackPopup->SetPrice(product.priceString);
  if (state == ProductState::Purchased) starterPackPopup->Close();
  // Raised before the buttons are refreshed, so that the refresh sees whatever the listeners
  // changed in the save.
  onStarterPackBinded().Raise(product, state);
  SetRemoveAdsButtonsAvailability();
}

void PurchaseManager::BindWorldPack(int worldNumber, const Product& product, ProductState state) {
  WorldPack* pack = GetPackOrReport(worldNumber);
  if (!pack) return;
  pack->PriceString = product.priceString;
  pack->PriceValue = product.price;
  pack->canBeProposed = !product.PurchaseActive && DVR::ENABLE_010_FEATURES();
  // A mere retrieval ends here with price and availability updated. Owning the pack is not enough
  // to be granted it; it must come as a purchase.
  if (!product.PurchaseActive || state != ProductState::Purchased) return;

  // The feature switch hides the offer but does not withhold a pack that has been paid for.
  pack->GiveRessources();
  worldPackPopup->Close();
  References().ShopScreen->shopButtonWorldPack->StartRessourceAnimation();
  References().ShopScreen->ShowWorldPack(nullptr);
}

void PurchaseManager::BindSubscriptions(std::span<const Product> products, ProductState state) {
  const std::optional<Product> weekly = FindProduct(products, VipSubscriptionWeekly);
  const std::optional<Product> monthly = FindProduct(products, VipSubscriptionMonthly);
  // A batch without subscriptions, such as the purchase of a gem pack, says nothing about them, so
  // it must not be announced as "not subscribed".
  if (!weekly && !monthly) return;
  const bool subscribed = (weekly && weekly->PurchaseActive) || (monthly && monthly->PurchaseActive);
  onVipSubscriptionsBinded().Raise(subscribed, state, weekly, monthly);
  // Whether there are ads depends on the subscription, which may just have begun or ended.
  References().ShopScreen->ShowNoAdsPack();
  SetRemoveAdsButtonsAvailability();
}

void PurchaseManager::SetRemoveAdsButtonsAvailability(std::string_view placement) {
  const bool hasAds = !Purchases().NoAd();
  // During the basic tutorial the buttons stay as they are, but a player without ads goes on and
  // has them hidden even then.
  if (hasAds && !IsPastBasicTutorial()) return;
  if (hasAds && placement == "CompletedOnboarding") {
    StudioAnalytics::TrackDesignEventWithPlaytime("IAPsugessted:RemoveAdsPopUp");
  }
  for (const auto& button : removeAdsButton) button->SetActive(hasAds);
}

void PurchaseManager::ShowRemoveAdPopup(std::string_view placement) {
  if (Purchases().NoAd()) return;
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("IAPsugessted:RemoveAdsPopUp:{}", placement));
  // Every popup in the list opens with the same placement, and each holds its own pause.
  for (const auto& popup : removeAdPopups) popup->Open(placement);
}

void PurchaseManager::CloseAllRemoveAdPopups() {
  for (const auto& popup : removeAdPopups) popup->Close();
}

void PurchaseManager::ShowStarterPackPopup(std::string_view placement) {
  if (Purchases().starterPackProductPurchased) return;
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("IAPsugessted:StarterPackPopUp:{}", placement));
  starterPackPopup->Open(placement);
}

void PurchaseManager::InitIapWorldPackBalancing() {
  // Overrides the token and ticket quantities; GemQuantity keeps its own value. If a world appears
  // twice, the later group wins.
  for (const WorldPackRemoteData& group : WorldPackRemoteData::Groups(DVR::IAP_WORLD_PACK_BALANCING.Numbers())) {
    WorldPack* pack = GetPack(group.WorldNumber);
    // Worlds without a pack are skipped without the error event that GetPackOrReport would send.
    if (!pack) continue;
    pack->TokenDamageQuantity = group.tokenDamageQuantity;
    pack->TokenFireRateQuantity = group.tokenFireRateQuantity;
    pack->TokenHealthQuantity = group.tokenHealthQuantity;
    pack->TicketQuantity = group.ticketQuantity;
  }
}

// Points into worldPacks, so callers change the manager's own pack. Null if no pack has that
// number.
WorldPack* PurchaseManager::GetPack(int worldNumber) {
  const auto found = std::ranges::find(worldPacks, worldNumber, &WorldPack::WorldNumber);
  return found == worldPacks.end() ? nullptr : &*found;
}

WorldPack* PurchaseManager::GetPackOrReport(int worldNumber) {
  WorldPack* pack = GetPack(worldNumber);
  if (!pack) {
    sdk::PelkoKorvel::Analytics().TrackErrorEvent(sdk::ErrorSeverity::Error,
                                                  fmt::format("No pack found for World {}", worldNumber));
  }
  return pack;
}

void PurchaseManager::TryBuyPack(int worldNumber, std::string_view placement) {
  // Accepts worlds 2 to 10, one for each of the nine skus. A card that was never filled asks for
  // world 0 and ends here, before any purchase starts.
  if (worldNumber < WorldPack::kFirstWorld || worldNumber >= WorldPack::kFirstWorld + std::ssize(kWorldPackSkus)) {
    return engine::Log::Error("No sku corresponding to pack {}", worldNumber);
  }
  InitiatePurchase(kWorldPackSkus[static_cast<std::size_t>(worldNumber - WorldPack::kFirstWorld)], placement);
}

// Offers the pack of the current chapter and ignores the placement. If Open declines, nothing is
// shown.
void PurchaseManager::ShowWorldPackPopup(std::string_view) { worldPackPopup->Open(Progress().currentChapterNumber); }

}  // namespace game
