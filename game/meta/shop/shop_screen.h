#pragma once

#include "engine/scene/component.h"
#include "game/meta/shop/purchase_manager.h"

namespace engine::ui {
class Rectangle;
}  // namespace engine::ui

namespace game {

class ShopButtonNoAd;
class ShopButtonStarterPack;
class ShopButtonWorldPack;

/// The menu's shop tab. It decides which offers and categories are on show, also while it is hidden.
class ShopScreen final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopScreen>& type);

  void SetNoAdsPrice(const platform::Product& product);
  void ShowNoAdsPack();
  /// Records whether the starter pack is owned, and grants it when it has just been bought.
  void ShowStarterPack(const platform::Product& product, ProductState state);
  /// Null empties the slot.
  void ShowWorldPack(const WorldPack* pack);
  /// The slot offers the pack of the best world reached.
  void ShowBestWorldPack();
  void ShowBoostersCategory();
  /// Scrolls the list to the boosters, as the tutorial's invitation to buy more of them opens the shop.
  void ScrollToBoosters();
  void CheckValueOfferCategoryVisibility();
  void OnClick_OpenVIPPopup();

  engine::Ref<ShopButtonWorldPack> shopButtonWorldPack;

 private:
  void OnEnable() override { ShowBestWorldPack(); }
  void OnStart() override;
  void OnUpdate() override;

  void RefreshContentSizeFitter();

  engine::Ref<engine::Object> valueOffers;
  engine::Ref<engine::Object> noAdsPack;
  engine::Ref<engine::Object> ticketsCategory;
  engine::Ref<engine::Object> boostersCategory;
  /// The gap that comes and goes with the tickets.
  engine::Ref<engine::Object> offset;
  /// The scrolled column, which is as long as what it holds.
  engine::Ref<engine::ui::Rectangle> contentSizeFitter;
  engine::Ref<ShopButtonStarterPack> shopButtonStarterPack;
  engine::Ref<ShopButtonNoAd> shopButtonNoAd;
};

}  // namespace game
