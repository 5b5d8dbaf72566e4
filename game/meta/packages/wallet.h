#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Rectangle;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

/// A balance that a feature package keeps in the data bank.
class CurrencyData final : public sdk::IntScriptableData {
 public:
  static void Describe(engine::Type<CurrencyData>& type);

  std::string label;
  engine::Ref<engine::Sprite> icon;
};

/// Marks where the icons of a reward start flying.
class UISendToWallet final : public engine::Component {
 public:
  static void Describe(engine::Type<UISendToWallet>& type);

  engine::Ref<engine::ui::Rectangle> startPosition;
};

/// A button that charges a `CurrencyData`, and cannot be pressed while the balance is too low.
class UIUseCurrencyButton final : public engine::Component {
 public:
  static void Describe(engine::Type<UIUseCurrencyButton>& type);

  CurrencyData* Currency() const { return currencyData; }
  void SetCurrencyData(CurrencyData* value);
  int Cost() const { return cost; }
  void SetCost(int value);
  bool CanBeUsed() const { return currencyData && currencyData->Value() >= cost; }
  void OnClick();

  engine::Event<bool> UsabilityChanged;

 private:
  void Refresh();

  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Image> currencyIcon;
  engine::Ref<engine::ui::Text> currencyAmount;
  engine::Event<> onUsed;

  engine::Ref<CurrencyData> currencyData;
  int cost = 0;
};

}  // namespace game
