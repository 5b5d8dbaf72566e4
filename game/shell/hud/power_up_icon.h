#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class UpgradeElementSO;

/// One of the run's power-ups on the pause screen.
class PowerUpIcon final : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpIcon>& type);

  /// Shows the icon, or hides it when there is no definition.
  void Init(UpgradeElementSO* definition, int powerUpLevel);
  void OnClick_ShowAbilityDetails();

 private:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> levelTMP;

  engine::Ref<UpgradeElementSO> powerUpSO;
  int level = 0;
};

/// Tells what a power-up does at its level.
class PowerUpDetailPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<PowerUpDetailPopup>& type);

  void Open(const UpgradeElementSO& powerUpSO, int powerUpLevel);
  void OnClick_Close();

 private:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Text> level;
};

}  // namespace game
