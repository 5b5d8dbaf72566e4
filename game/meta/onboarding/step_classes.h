#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/meta/onboarding/lifted_object.h"

namespace engine::ui {
class Follower;
class LayoutGroup;
}  // namespace engine::ui

namespace game {

class BoosterShopPopupOnboarding;
class InventoryWeaponButton;
class OnboardingStep;

/// Guides one tutorial step in the menus: dims the screen, and lifts the buttons to press above the dimming.
/// Its waits are in real time, so it belongs on an object that stays active while its canvas comes and goes.
class OnboardingStepClass : public engine::Component {
 public:
  static void Describe(engine::Type<OnboardingStepClass>& type);

  virtual void StartStep();
  /// Also cancels a lift that has not happened yet.
  virtual void CompleteStep();

  /// Children of one layout group.
  std::vector<engine::Ref<engine::Object>> buttonsToHighlight;

 protected:
  void SetGuideVisible(bool visible);
  void LiftButtonsAfter(float seconds);
  /// Lifts them as soon as the first one is shown and has been laid out.
  void LiftButtonsWhenReady();
  void ReturnButtons();

  /// Where lifted objects go: in front of the background, and behind the hands.
  engine::Ref<engine::Object> liftRoot;

 private:
  engine::Routine WaitAndLift(float seconds);
  engine::Routine LiftOnceLaidOut();
  void LiftButtons();

  engine::Ref<engine::Object> stepUiCanvas;
  engine::Ref<engine::Object> backgroundOnboarding;
  /// Switched off while the buttons are away, so that their neighbours stay where they are.
  engine::Ref<engine::ui::LayoutGroup> _buttonParentLayoutGroup;
  std::vector<LiftedObject> liftedButtons;
  engine::RoutineHandle pendingLift;
};

/// Leads to the turret tab, the classic turret and its upgrade popup.
class AskToOpenUpgradePopupStepClass final : public OnboardingStepClass {
 public:
  static void Describe(engine::Type<AskToOpenUpgradePopupStepClass>& type);

  void StartStep() override;
  void CompleteStep() override;
  void OnInventoryTabOpened();
  void OnClassicTurretButtonClicked();

  // The inventory sets these three when it makes the classic turret's button.
  engine::Ref<InventoryWeaponButton> ButtonToHighlight_WeaponButton;
  engine::Ref<engine::Object> HandAnchor_WeaponButtonTransform;
  engine::Ref<engine::Object> HandAnchor_OpenUpgradePopupButtonTransform;

 private:
  enum class SubStep { kOpenTab, kSelectTurret, kOpenPopup };

  engine::Routine HighlightWeaponButton();

  engine::Ref<engine::Object> HandAnchor_InventoryTabTransform;
  engine::Ref<engine::ui::Follower> handConstraint;
  SubStep subStep = SubStep::kOpenTab;
};

/// Points one hand at each of the upgrade popup's rows.
class AskToBuyAnyUgradeClass final : public OnboardingStepClass {
 public:
  static void Describe(engine::Type<AskToBuyAnyUgradeClass>& type);

  void StartStep() override;

 private:
  std::vector<engine::Ref<engine::ui::Follower>> Hands;
  std::vector<engine::Ref<engine::Object>> HandAnchors;
};

/// Leads to the nuke's equip control and then to the first booster slot.
class AskToEquipBoosterClass final : public OnboardingStepClass {
 public:
  static void Describe(engine::Type<AskToEquipBoosterClass>& type);

  void StartStep() override;
  void CompleteStep() override;
  void OnClickNukeEquipButton();
  void OnClickBoosterSlot1();

  /// The booster inventory sets this and `buttonsToHighlight` to the nuke's entry.
  engine::Ref<engine::Object> EquipButton;

 private:
  enum class SubStep { kPressEquip, kChooseSlot };

  engine::Ref<engine::ui::Follower> handConstraint;
  engine::Ref<engine::Object> Slot1;
  LiftedObject liftedSlot;
  SubStep subStep = SubStep::kPressEquip;
};

/// Lifts the run's first booster slot while the big wave comes.
class AskToUseBoosterClass final : public OnboardingStepClass {
 public:
  static void Describe(engine::Type<AskToUseBoosterClass>& type);

  void StartStep() override;
  void CompleteStep() override;

 private:
  engine::Ref<OnboardingStep> stepClass;
};

/// Lifts the shop's tab above the popup that invites the player there.
class AskToOpenShop final : public OnboardingStepClass {
 public:
  void StartStep() override { LiftButtonsWhenReady(); }
};

class AskToOpenExpeditionMenuClass final : public OnboardingStepClass {
 public:
  static void Describe(engine::Type<AskToOpenExpeditionMenuClass>& type);

  void StartStep() override;

 private:
  engine::Ref<BoosterShopPopupOnboarding> shopPopup;
};

class AskToLaunch1StExpeditionClass final : public OnboardingStepClass {
 public:
  void StartStep() override;
};

}  // namespace game
