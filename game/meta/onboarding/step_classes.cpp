/*
 * Runs the tutorial's menu steps, in which a guide covers the screen and the buttons to press are
 * moved in front of it. The base class shows the guide, schedules a lift by time or by layout, and
 * puts the buttons back on completion. The derived steps choose the kind of lift, aim the hands
 * and react to the player's clicks. A started step needs its CompleteStep, since that is what
 * returns the lifted buttons to their own parents.
 */
#include "game/meta/onboarding/step_classes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rectangle.h"
#include "game/game_references.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/onboarding/booster_shop_popup_onboarding.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/onboarding/onboarding_step.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

/// Long enough for a screen or a popup to finish opening.
constexpr float kLiftDelay = 0.5f;
constexpr float kExpeditionsOpeningTime = 0.2f;
constexpr float kLaidOutHeight = 100;
constexpr float kDoneTextTime = 0.5f;

}  // namespace

void OnboardingStepClass::Describe(engine::Type<OnboardingStepClass>& type) {
  type.Field("stepUiCanvas", &OnboardingStepClass::stepUiCanvas).Optional();
  type.Field("backgroundOnboarding", &OnboardingStepClass::backgroundOnboarding).Optional();
  type.Field("liftRoot", &OnboardingStepClass::liftRoot).Optional();
  type.Field("buttonsToHighlight", &OnboardingStepClass::buttonsToHighlight);
}

void OnboardingStepClass::StartStep() {
  SetGuideVisible(true);
  LiftButtonsAfter(kLiftDelay);
}

void OnboardingStepClass::CompleteStep() {
  ReturnButtons();
  SetGuideVisible(false);
}

void OnboardingStepClass::SetGuideVisible(bool visible) {
  if (stepUiCanvas) stepUiCanvas->SetActive(visible);
  if (backgroundOnboarding) backgroundOnboarding->SetActive(visible);
}

// Returning first cancels a pending lift and empties liftedButtons, so a second call replaces the
// first and lifts no button twice.
void OnboardingStepClass::LiftButtonsAfter(float seconds) {
  ReturnButtons();
  if (!buttonsToHighlight.empty()) pendingLift = StartRoutine(WaitAndLift(seconds));
}

void OnboardingStepClass::LiftButtonsWhenReady() {
  ReturnButtons();
  if (!buttonsToHighlight.empty()) pendingLift = StartRoutine(LiftOnceLaidOut());
}

engine::Routine OnboardingStepClass::WaitAndLift(float seconds) {
  co_await engine::RealSeconds(seconds);
  LiftButtons();
}

engine::Routine OnboardingStepClass::LiftOnceLaidOut() {
  const engine::Ref<engine::ui::Rectangle> first = engine::ui::Rectangle::Of(*buttonsToHighlight.front());
  // A button that is active but lower than 100 units counts as not laid out yet; lifting it then
  // would take it away with an unfinished size.
  const auto isLaidOut = [&] { return first->GetObject().IsActive() && first->Height() >= kLaidOutHeight; };
  co_await engine::Until(isLaidOut);
  LiftButtons();
}

void OnboardingStepClass::LiftButtons() {
  // Only the first button's parent is looked at, which is why the buttons must share one layout
  // group. A parent without a group is fine.
  _buttonParentLayoutGroup = buttonsToHighlight.front()->Parent()->Get<engine::ui::LayoutGroup>();
  if (_buttonParentLayoutGroup) {
    // The order matters: the rebuild settles the positions while the group still works, and the
    // group goes off before the first button leaves, or the others would close the gap.
    _buttonParentLayoutGroup->GetRect().RebuildLayout();
    _buttonParentLayoutGroup->SetEnabled(false);
  }
  for (engine::Object* button : buttonsToHighlight) liftedButtons.emplace_back().Lift(*button, *liftRoot);
}

void OnboardingStepClass::ReturnButtons() {
  pendingLift.Stop();
  // Last lifted, first returned, so each button finds its parent as it was when the button left.
  // The layout group comes back on only after all of them are home.
  for (; !liftedButtons.empty(); liftedButtons.pop_back()) liftedButtons.back().PutBack();
  if (_buttonParentLayoutGroup) _buttonParentLayoutGroup->SetEnabled(true);
}

void AskToOpenUpgradePopupStepClass::Describe(engine::Type<AskToOpenUpgradePopupStepClass>& type) {
  using Self = AskToOpenUpgradePopupStepClass;
  type.Base<OnboardingStepClass>();
  type.Field("HandAnchor_InventoryTabTransform", &Self::HandAnchor_InventoryTabTransform);
  type.Field("handConstraint", &Self::handConstraint);
}

void AskToOpenUpgradePopupStepClass::StartStep() {
  SetGuideVisible(true);
  LiftButtonsWhenReady();
  handConstraint->SetTarget(HandAnchor_InventoryTabTransform);
}

void AskToOpenUpgradePopupStepClass::OnInventoryTabOpened() {
  // The sub-step only moves forward, so opening the tab again later does not restart the
  // highlight.
  if (subStep != SubStep::kOpenTab) return;
  subStep = SubStep::kSelectTurret;
  // The tab button has done its part; this also cancels its lift if that is still waiting.
  ReturnButtons();
  StartRoutine(HighlightWeaponButton());
}

engine::Routine AskToOpenUpgradePopupStepClass::HighlightWeaponButton() {
  // The inventory lays its buttons out first.
  co_await engine::Frames(2);
  ButtonToHighlight_WeaponButton->Onboarding_StartHighlight(liftRoot);
  handConstraint->SetTarget(HandAnchor_WeaponButtonTransform);
}

void AskToOpenUpgradePopupStepClass::OnClassicTurretButtonClicked() {
  if (subStep != SubStep::kSelectTurret) return;
  subStep = SubStep::kOpenPopup;
  handConstraint->SetTarget(HandAnchor_OpenUpgradePopupButtonTransform);
}

void AskToOpenUpgradePopupStepClass::CompleteStep() {
  // HighlightWeaponButton may still be waiting for its two frames, and would otherwise switch the
  // highlight on after it is stopped below.
  StopAllRoutines();
  ButtonToHighlight_WeaponButton->Onboarding_StopHighlight();
  OnboardingStepClass::CompleteStep();
}

void AskToBuyAnyUgradeClass::Describe(engine::Type<AskToBuyAnyUgradeClass>& type) {
  type.Base<OnboardingStepClass>();
  type.Field("Hands", &AskToBuyAnyUgradeClass::Hands);
  type.Field("HandAnchors", &AskToBuyAnyUgradeClass::HandAnchors);
}

void AskToBuyAnyUgradeClass::StartStep() {
  OnboardingStepClass::StartStep();
  // Pairs hands with anchors by index and stops at the shorter list: three hands and two anchors
  // set two targets.
  for (std::size_t i = 0; i < std::min(Hands.size(), HandAnchors.size()); ++i) Hands[i]->SetTarget(HandAnchors[i]);
}

void AskToEquipBoosterClass::Describe(engine::Type<AskToEquipBoosterClass>& type) {
  type.Base<OnboardingStepClass>();
  type.Field("handConstraint", &AskToEquipBoosterClass::handConstraint);
  type.Field("Slot1", &AskToEquipBoosterClass::Slot1);
}

void AskToEquipBoosterClass::StartStep() {
  // The Nuke may have found a slot already, in another way than this lesson's: its button would only take it off.
  auto& slots = Progress().boostersEquiped;
  // A Nuke in the second slot trades places with the first: {other, Nuke} becomes {Nuke, other}.
  // The check below then covers both slots.
  if (slots[1] == BoosterType::NukeAll) std::swap(slots[0], slots[1]);
  if (slots[0] == BoosterType::NukeAll) {
    engine::Log::Warning("The Nuke is equipped already: the tutorial moves on to using it");
    References().newOnboarding->NextStep();
    References().MenuUIManager->CheckNotificationStatus();
    SaveManager::Commit();
    // Leaves before the base class starts the step, so no guide is shown and nothing is lifted.
    return;
  }
  OnboardingStepClass::StartStep();
  handConstraint->SetTarget(EquipButton);
}

void AskToEquipBoosterClass::OnClickNukeEquipButton() {
  if (subStep != SubStep::kPressEquip) return;
  subStep = SubStep::kChooseSlot;
  handConstraint->SetTarget(Slot1);
  // The slot has a lift of its own, apart from liftedButtons, so the nuke's entry stays lifted
  // beside it and CompleteStep has to put the slot back separately.
  liftedSlot.Lift(*Slot1, *liftRoot);
}

void AskToEquipBoosterClass::OnClickBoosterSlot1() {
  // The tutorial moves on first, so the notification checks in CompleteStep run after the change
  // of step.
  References().newOnboarding->NextStep();
  CompleteStep();
}

void AskToEquipBoosterClass::CompleteStep() {
  liftedSlot.PutBack();
  OnboardingStepClass::CompleteStep();
  References().MenuUIManager->CheckNotificationStatus();
  References().InventoryManager->CheckBoosterTabNotification();
}

void AskToUseBoosterClass::Describe(engine::Type<AskToUseBoosterClass>& type) {
  type.Base<OnboardingStepClass>();
  type.Field("stepClass", &AskToUseBoosterClass::stepClass);
}

void AskToUseBoosterClass::StartStep() {
  SetGuideVisible(true);
  LiftButtonsWhenReady();
}

void AskToUseBoosterClass::CompleteStep() {
  stepClass->ValidateStep("Use your Nuke booster 1/1");
  // Leaves the finished text up for half a second of real time, with the slot still lifted. The
  // qualified name calls the base class; a plain CompleteStep would come back here and schedule
  // itself without end.
  engine::tween::DelayedCall(this, kDoneTextTime, [this] { OnboardingStepClass::CompleteStep(); }).Unscaled();
}

void AskToOpenExpeditionMenuClass::Describe(engine::Type<AskToOpenExpeditionMenuClass>& type) {
  type.Base<OnboardingStepClass>();
  type.Field("shopPopup", &AskToOpenExpeditionMenuClass::shopPopup).Default("/*");
}

void AskToOpenExpeditionMenuClass::StartStep() {
  SetGuideVisible(true);
  LiftButtonsWhenReady();
  shopPopup->Close();
}

void AskToLaunch1StExpeditionClass::StartStep() {
  SetGuideVisible(true);
  // The usual delay starts after the menu's opening time: 0.2 + 0.5 = 0.7 seconds.
  LiftButtonsAfter(kExpeditionsOpeningTime + kLiftDelay);
}

}  // namespace game
