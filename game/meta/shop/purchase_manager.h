#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "game/meta/shop/offers/world_pack.h"
#include "platform/store.h"

namespace game {

class RemoveAdPopup;
class StarterPackPopup;
class WorldPackPopup;

/// Starts purchases, hands the store's notices to the goods that they concern, and opens the offers.
/// A completed purchase is saved as soon as it has been granted.
class PurchaseManager final : public engine::SingleInstance<PurchaseManager> {
 public:
  enum class ProductState { Retrieved, Purchased };
  using ProductEvent = engine::Event<platform::Product, ProductState>;

#define SKU(name) "zar.uvevarozid.studio.boltrush." name
  static constexpr std::string_view RemoveAdsSKu = "zar.uvevarozid.purchases.default.noads";
  static constexpr std::string_view BundleStarterPackSku = SKU("bundlestarterpack");
  static constexpr std::string_view TokenDropRunBonusSku = SKU("others_token_drop_run_bonus");
  static constexpr std::string_view ClickSpeedRunBonusSku = SKU("others_click_speed_run_bonus");
  static constexpr std::string_view PowerUpChoiceRunBonusSku = SKU("others_powerup_choice_run_bonus");
  static constexpr std::string_view HardCurrencyPack50Sku = SKU("hard_currency_pack_50");
  static constexpr std::string_view HardCurrencyPack300Sku = SKU("hard_currency_pack_300");
  static constexpr std::string_view HardCurrencyPack850Sku = SKU("hard_currency_pack_850");
  static constexpr std::string_view HardCurrencyPack2500Sku = SKU("hard_currency_pack_2500");
  static constexpr std::string_view HardCurrencyPack4500Sku = SKU("hard_currency_pack_4500");
  static constexpr std::string_view HardCurrencyPack10000Sku = SKU("hard_currency_pack_10000");
  static constexpr std::string_view TicketPackSmallSku = SKU("ticket_pack_small");
  static constexpr std::string_view TicketPackMediumSku = SKU("ticket_pack_medium");
  static constexpr std::string_view TicketPackLargeSku = SKU("ticket_pack_large");
  static constexpr std::string_view WorldPack2Sku = SKU("worldpack2");
  static constexpr std::string_view WorldPack3Sku = SKU("worldpack3");
  static constexpr std::string_view WorldPack4Sku = SKU("worldpack4");
  static constexpr std::string_view WorldPack5Sku = SKU("worldpack5");
  static constexpr std::string_view WorldPack6Sku = SKU("worldpack6");
  static constexpr std::string_view WorldPack7Sku = SKU("worldpack7");
  static constexpr std::string_view WorldPack8Sku = SKU("worldpack8");
  static constexpr std::string_view WorldPack9Sku = SKU("worldpack9");
  static constexpr std::string_view WorldPack10Sku = SKU("worldpack10");
  static constexpr std::string_view VipSubscriptionWeekly = SKU("w_sub");
  static constexpr std::string_view VipSubscriptionMonthly = SKU("m_sub");
#undef SKU

  /// The preference that names the product being bought from the moment it is asked for until its notice has been
  /// handled, so that a product that the store has sold but the app did not live to deliver is delivered at the next
  /// start, when the store lists it as owned.
  static constexpr std::string_view kPendingPurchaseKey = "PendingPurchase";

  static void Describe(engine::Type<PurchaseManager>& type);

  /// `placement` tells analytics where the player was.
  void InitiatePurchase(std::string_view productSku, std::string_view placement);
  void BindProductsV2(std::span<const platform::Product> products, ProductState state);
  /// A product outside the catalogue is ignored.
  void BindProductV2(const platform::Product& product, ProductState state);

  /// Shows the menu's remove-ads buttons while there are ads, but not during the first part of the tutorial.
  void SetRemoveAdsButtonsAvailability(std::string_view placement = {});
  /// These two do nothing for a player who already has what they offer.
  void ShowRemoveAdPopup(std::string_view placement);
  void ShowStarterPackPopup(std::string_view placement);
  void CloseAllRemoveAdPopups();

  /// Null for a world without a pack.
  WorldPack* GetPack(int worldNumber);
  /// The same, where a missing pack is an error that analytics should hear of.
  WorldPack* GetPackOrReport(int worldNumber);
  void TryBuyPack(int worldNumber, std::string_view placement);
  /// For the selected world.
  void ShowWorldPackPopup(std::string_view placement);

  static ProductEvent& onRemoveAdProductBinded();
  static ProductEvent& onHardCurrencyPackBinded();
  static ProductEvent& onTicketPackBinded();
  static ProductEvent& onStarterPackBinded();
  static ProductEvent& onRunBonusBinded();
  /// Whether a subscription is running, and the weekly and the monthly product: after retrieval, and after one is
  /// bought.
  static engine::Event<bool, ProductState, std::optional<platform::Product>, std::optional<platform::Product>>&
  onVipSubscriptionsBinded();

  engine::Ref<WorldPackPopup> worldPackPopup;

 private:
  void OnCreateInstance() override;
  void OnStart() override;

  void InitIapWorldPackBalancing();
  void OnProductsRetrieved(const std::vector<platform::Product>& products);
  void OnPurchaseSuccessForProduct(const platform::Product& product);
  void OnPurchaseFailedWithError();

  void BindRemoveAds(const platform::Product& product, ProductState state);
  void BindStarterPack(const platform::Product& product, ProductState state);
  void BindWorldPack(int worldNumber, const platform::Product& product, ProductState state);
  void BindSubscriptions(std::span<const platform::Product> products, ProductState state);

  std::vector<WorldPack> worldPacks;
  std::vector<engine::Ref<RemoveAdPopup>> removeAdPopups;
  engine::Ref<StarterPackPopup> starterPackPopup;
  std::vector<engine::Ref<engine::Object>> removeAdsButton;

  /// Of the purchase in progress.
  std::string lastPlacementKnown;
};

using ProductState = PurchaseManager::ProductState;

}  // namespace game
