/*
 * Declares the shop buttons for packs bought with money, and the tables that tie each pack's
 * quantity to its store SKU. ShopButtonCurrencyPack holds the shared flow and calls the private
 * virtuals Sku and Grant, which the gem and ticket buttons fill in. The quantity set on a button
 * is the key: it picks the SKU and is also the amount granted.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/meta/currencies/currency_type.h"
#include "game/meta/shop/purchase_manager.h"

namespace engine::ui {
class Rectangle;
class Text;
}  // namespace engine::ui

namespace game {

struct CurrencyPack {
  int quantity;
  std::string_view sku;
};

// Quantities must stay unique within a table, since the lookup returns the first match and a
// second entry with the same number could not be reached.
inline constexpr std::array<CurrencyPack, 6> kGemPacks{{{50, PurchaseManager::HardCurrencyPack50Sku},
                                                        {300, PurchaseManager::HardCurrencyPack300Sku},
                                                        {850, PurchaseManager::HardCurrencyPack850Sku},
                                                        {2500, PurchaseManager::HardCurrencyPack2500Sku},
                                                        {4500, PurchaseManager::HardCurrencyPack4500Sku},
                                                        {10000, PurchaseManager::HardCurrencyPack10000Sku}}};
inline constexpr std::array<CurrencyPack, 3> kTicketPacks{{{10, PurchaseManager::TicketPackSmallSku},
                                                           {40, PurchaseManager::TicketPackMediumSku},
                                                           {100, PurchaseManager::TicketPackLargeSku}}};

/// Sells one quantity of a currency for money, and grants it.
class ShopButtonCurrencyPack : public engine::Component {
 public:
  static void Describe(engine::Type<ShopButtonCurrencyPack>& type);

  /// Ignores the other packs.
  void OnProductBinded(const platform::Product& product, ProductState state);
  void OnClick_Buy();

 protected:
  // Protected because the subclasses read it in Sku and Grant. The default 0 is in neither table,
  // so a button left without a quantity has no SKU.
  int PackQuantity = 0;

 private:
  /// Empty, with an error in the log, for a quantity that the store does not sell.
  virtual std::string_view Sku() const = 0;
  // Gets the last part of the SKU as itemID, and is called only after the bound product matched
  // Sku.
  virtual void Grant(std::string_view itemID) const = 0;

  CurrencyType animatedCurrencyType = CurrencyType::Gem;
  engine::Ref<engine::ui::Rectangle> animationOrigin;
  engine::Ref<engine::ui::Text> textPrice;
  engine::Ref<engine::ui::Text> textQuantity;
};

class ShopButtonBuyGems final : public ShopButtonCurrencyPack {
 public:
  static void Describe(engine::Type<ShopButtonBuyGems>& type) { type.Base<ShopButtonCurrencyPack>(); }

 private:
  std::string_view Sku() const override;
  void Grant(std::string_view itemID) const override;
};

class ShopButtonBuyTickets final : public ShopButtonCurrencyPack {
 public:
  static void Describe(engine::Type<ShopButtonBuyTickets>& type) { type.Base<ShopButtonCurrencyPack>(); }

 private:
  std::string_view Sku() const override;
  void Grant(std::string_view itemID) const override;
};

}  // namespace game
