#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/meta/currencies/currency_type.h"

namespace engine::ui {
class Rectangle;
class Text;
}  // namespace engine::ui

namespace game {

template <class T>
struct RemoteVariable;

/// Sells tokens for gems. The server sets price and quantity; where it sends a text that its rule refuses, the
/// default's are used.
class ShopButtonBuyTokens final : public engine::Component {
 public:
  enum class PackSize { Small, Medium };

  static void Describe(engine::Type<ShopButtonBuyTokens>& type);

  void OnClick_Buy();

 private:
  void OnStart() override;

  void ReadRemoteOffer();
  const RemoteVariable<std::string>& RemoteOffer() const;

  int gemPrice = 0;
  int tokenQuantity = 0;
  PackSize packSize = PackSize::Small;
  Token tokenType = Token::Damage;
  CurrencyType animatedCurrencyType = CurrencyType::TokenDamage;
  engine::Ref<engine::ui::Rectangle> animationOrigin;
  engine::Ref<engine::ui::Text> textPrice;
  engine::Ref<engine::ui::Text> textQuantity;
};

inline engine::EnumInfo DescribeEnum(ShopButtonBuyTokens::PackSize) { return {"PackSize", {"Small", "Medium"}}; }

/// Sells random boosters for gems.
class ShopButtonBuyBoosters final : public engine::Component {
 public:
  static void Describe(engine::Type<ShopButtonBuyBoosters>& type);

  void OnClick_Buy();

 private:
  void OnStart() override;

  int gemPrice = 0;
  int boosterQuantity = 0;
  engine::Ref<engine::ui::Text> textPrice;
  engine::Ref<engine::ui::Text> textQuantity;
};

}  // namespace game
