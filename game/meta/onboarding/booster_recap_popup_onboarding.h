#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// Presents the tutorial's free booster and shows where it goes.
class BoosterRecapPopupOnboarding final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterRecapPopupOnboarding>& type);

  void Open(int boosterQuantity);
  /// Does nothing outside the two steps that hand out the booster.
  void StartAnimation();
  void OnClick_Close();

  /// While set, `Open` leaves it to the starter-pack offer to call `StartAnimation` when it closes.
  bool WaitingForClosingStarterPack = false;

 private:
  void SendBoosterToItsTab();

  engine::Ref<engine::Object> BoosterTabTransform;
  engine::Ref<engine::Object> PopupTransform;
  engine::Ref<engine::Object> BoosterTransform;
  engine::Ref<engine::Object> ButtonTransform;
  engine::Ref<engine::ui::Text> boosterQuantityText;
};

}  // namespace game
