#pragma once

#include <string_view>

#include "game/meta/shop/purchase_manager.h"

namespace engine::ui {
class Button;
class Rectangle;
class Text;
}  // namespace engine::ui

// The shop's buttons for what is bought once and kept.
namespace game {

class ShopButtonNoAd final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopButtonNoAd>& type);

  void SetPrice(std::string_view price);
  void OnClick_Buy();

 private:
  engine::Ref<engine::ui::Text> textPrice;
};

class ShopButtonStarterPack final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopButtonStarterPack>& type);

  void SetPrice(std::string_view price);
  void OnClick_Buy();
  /// Grants the contents once in the life of a save. The icons fly every time.
  void BuyStarterPack();

 private:
  engine::Ref<engine::ui::Text> textPrice;
  engine::Ref<engine::ui::Rectangle> animationOriginDamage;
  engine::Ref<engine::ui::Rectangle> animationOriginFireRate;
  engine::Ref<engine::ui::Rectangle> animationOriginHealth;
  engine::Ref<engine::ui::Rectangle> animationOriginGem;
};

enum class RunBonus { TokenDrop, ClickSpeed, PowerUpChoice };

inline engine::EnumInfo DescribeEnum(RunBonus) { return {"RunBonus", {"TokenDrop", "ClickSpeed", "PowerUpChoice"}}; }

/// Sells a bonus for every run, and keeps its saved flag as the store says.
class ShopButtonRunBonus final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopButtonRunBonus>& type);

  /// Ignores the other bonuses.
  void OnProductBinded(const platform::Product& product);
  void OnClick_Buy();

 private:
  RunBonus runBonus = RunBonus::TokenDrop;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> textPrice;
  engine::Ref<engine::Object> greenCheck;
};

}  // namespace game
