#pragma once

#include "engine/scene/single_instance.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game::ButtonToy {

class SpawnButton;

/// The board's own controls: the balance and the buy button.
class UIManager final : public engine::SingleInstance<UIManager> {
 public:
  static void Describe(engine::Type<UIManager>& type);

  engine::ui::Text& MoneyText() const { return *moneyText; }
  ButtonToy::SpawnButton& SpawnButton() const { return *spawnButton; }

 private:
  void OnCreateInstance() override;

  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<ButtonToy::SpawnButton> spawnButton;
};

}  // namespace game::ButtonToy
