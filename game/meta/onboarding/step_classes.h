#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Guides one tutorial step in the menus: dims the screen and lifts the buttons to press above the dimming.
class OnboardingStepClass : public engine::Component {
 public:
  virtual void StartStep();
  virtual void CompleteStep();

  std::vector<engine::Ref<engine::Object>> buttonsToHighlight;
};

/// Leads to the turret tab, the classic turret and its upgrade popup.
class AskToOpenUpgradePopupStepClass final : public OnboardingStepClass {
 public:
  void OnInventoryTabOpened();
  void OnClassicTurretButtonClicked();
};

class AskToBuyAnyUgradeClass final : public OnboardingStepClass {};

/// Leads to the nuke's equip control and then to the first booster slot.
class AskToEquipBoosterClass final : public OnboardingStepClass {
 public:
  void OnClickNukeEquipButton();
  void OnClickBoosterSlot1();

  /// The booster inventory sets this and `buttonsToHighlight` to the nuke's button.
  engine::Ref<engine::Object> EquipButton;
};

class AskToUseBoosterClass final : public OnboardingStepClass {};
class AskToOpenShop final : public OnboardingStepClass {};
class AskToOpenExpeditionMenuClass final : public OnboardingStepClass {};
class AskToLaunch1StExpeditionClass final : public OnboardingStepClass {};

}  // namespace game
