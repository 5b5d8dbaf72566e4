#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/run/power_ups/power_up_types.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class UpgradeElementSO;

/// One card of the power-up window.
class UpgradeElement final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradeElement>& type);

  /// What the power-up does at its present level, in one line.
  static std::string FormattedPowerupDescription(const UpgradeElementSO& definition);

  /// Shows the card afresh, with what the power-up's next level does.
  void SetElement(UpgradeElementSO& definition);
  /// Takes the card, once in each window. The player's own pick, unlike a reward, also moves the window on.
  void Upgrade(bool rewarded);

  PowerUpTypes UpgradeType() const;
  bool IsTaken() const { return upgradedThisWave; }

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

 private:
  void OnCreate() override;

  void SetUI(bool alreadyPicked);
  void UpgradeWithRV();

  engine::Ref<engine::ui::Image> icon;
  /// Takes the power-up's colour.
  engine::Ref<engine::ui::Image> header;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Button> upgradeButton;
  engine::Ref<engine::Object> maxedUI;
  engine::Ref<engine::Object> alreadyPickedIcon;

  engine::Ref<UpgradeElementSO> upgrade;
  bool upgradedThisWave = false;
};

}  // namespace game
