#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// Chooses how many of the dropped tokens are drawn.
class ButtonTokenDensity final : public engine::Component {
 public:
  static constexpr int MinDensity = 10;
  static constexpr int LowDensity = 25;
  static constexpr int MediumDensity = 50;
  static constexpr int HighDensity = 75;
  static constexpr int MaxDensity = 100;

  static void Describe(engine::Type<ButtonTokenDensity>& type);

  /// One step down, and from the lowest to the highest. A value that is no step goes to the lowest.
  void OnClick();

 private:
  void OnCreate() override { SetDisplay(); }
  void SetDisplay();

  engine::Ref<engine::ui::Text> densityDisplayed;
};

}  // namespace game
