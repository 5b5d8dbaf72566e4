/*
 * Declares the shop's world pack card, which inherits its texts and icons and adds a buy operation
 * and the start points of the reward animation.
 */
#pragma once

#include "game/meta/shop/offers/world_pack_card.h"

namespace engine::ui {
class Rectangle;
}  // namespace engine::ui

namespace game {

/// The shop's slot for a world pack.
class ShopButtonWorldPack final : public WorldPackCard {
 public:
  static void Describe(engine::Type<ShopButtonWorldPack>& type);

  void OnClick_Buy();
  void StartRessourceAnimation();

 private:
  // Start points of the flights, one for each currency that is animated.
  engine::Ref<engine::ui::Rectangle> animationOriginDamage;
  engine::Ref<engine::ui::Rectangle> animationOriginFireRate;
  engine::Ref<engine::ui::Rectangle> animationOriginHealth;
  engine::Ref<engine::ui::Rectangle> animationOriginTicket;
};

}  // namespace game
