#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {
class RewardedObjectButton;
}  // namespace game

namespace game::ButtonToy {

class SpawnManager;

/// The buy button, and the reward of the video button beside it.
class SpawnButton final : public engine::Component {
 public:
  static void Describe(engine::Type<SpawnButton>& type);

  void Initialize(SpawnManager& manager);
  /// Shows the price, and allows a purchase when there is room and money for one.
  void Refresh();
  void SpawnObjectWithRV();
  void SetRVButtonInteractable(bool interactable);

  game::RewardedObjectButton& RewardedObjectButton() const { return *RVButton; }

 private:
  engine::Ref<engine::ui::Button> button;
  engine::Ref<game::RewardedObjectButton> RVButton;
  engine::Ref<engine::ui::Text> priceText;

  engine::Ref<SpawnManager> _spawnManager;
};

}  // namespace game::ButtonToy
