/*
 * Handles taps on an equip slot and stores the choice. Selecting moves the waiting entry here: the
 * other slot gives the booster up if it held it, the entry of a replaced booster is shown as free,
 * and Hold saves the new kind. Hold is where this class writes the equipped boosters, and it also
 * refreshes the run's button and this slot. From the entry's tap until a slot is chosen, the slots
 * that the tutorial leaves open bump with their unequip buttons off.
 */
#include "game/run/boosters/booster_inventory_slot.h"

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "engine/motion/tween_animation.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/step_classes.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/boosters/booster_in_game_slot.h"
#include "game/run/boosters/booster_inventory_button.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_screen.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {
namespace {

BoosterManager& Boosters() { return *References().BoosterManager; }

// The booster must have an entry in the tab's list.
BoosterInventoryButton& EntryOf(const BoosterSO& booster) {
  return *Boosters().BoosterScreen->boosterButtons[booster.type];
}

/// The tutorial teaches equipping on the first slot.
bool IsClosedByTutorial(int slotIndex) {
  return slotIndex == 1 && Progress().onboardingStep == NewOnboardingManager::WaitForOpenBoosterTab;
}

}  // namespace

void BoosterInventorySlot::Describe(engine::Type<BoosterInventorySlot>& type) {
  type.Field("slotIndex", &BoosterInventorySlot::slotIndex);
  type.Field("otherSlot", &BoosterInventorySlot::otherSlot);
  type.Field("icon", &BoosterInventorySlot::icon);
  type.Field("quantity", &BoosterInventorySlot::quantity);
  type.Field("description", &BoosterInventorySlot::description);
  type.Field("unequipButton", &BoosterInventorySlot::unequipButton);
  type.Field("EquippedVisuals", &BoosterInventorySlot::EquippedVisuals);
  type.Field("EmptyVisuals", &BoosterInventorySlot::EmptyVisuals);
  type.Field("bump", &BoosterInventorySlot::bump);
  type.Field("message", &BoosterInventorySlot::message);
  type.Operation("OnClick_SelectSlot", &BoosterInventorySlot::OnClick_SelectSlot);
  type.Operation("OnClick_UnequipBooster", &BoosterInventorySlot::OnClick_UnequipBooster);
}

void BoosterInventorySlot::OnStart() {
  UpdateVisuals();
  BoosterManager::onBoosterQuantityChanged().Subscribe(this, &BoosterInventorySlot::UpdateVisuals);
  BoosterInventoryButton::onBoosterStartEquip().Subscribe(this, &BoosterInventorySlot::StartBump);
}

BoosterSO* BoosterInventorySlot::EquipedBoosterSO() const {
  return Boosters().Definition(Progress().boostersEquiped[slotIndex]);
}

bool BoosterInventorySlot::IsLockedByTutorial() const {
  // The range includes AskToUseBooster itself, so the lock holds until the step is past it;
  // TriggerBooster calls NextStep there when the nuke is used.
  return Progress().boostersEquiped[slotIndex] == BoosterType::NukeAll &&
         Progress().onboardingStep <= NewOnboardingManager::AskToUseBooster;
}

void BoosterInventorySlot::OnClick_SelectSlot() {
  // Putting another booster here would remove the nuke just as unequipping does. This comes before
  // the check for a waiting entry, so the message appears even when there is nothing to equip.
  if (slotIndex == 0 && IsLockedByTutorial()) {
    TriggerMessagePopup();
    return;
  }
  if (IsClosedByTutorial(slotIndex) || !BoosterInventoryButton::BoosterToEquip()) return;

  // Taking the entry also clears it, so a further tap on either slot does nothing until an entry
  // is chosen again.
  BoosterInventoryButton& entry = *std::exchange(BoosterInventoryButton::BoosterToEquip(), nullptr);
  const BoosterType kind = entry.BoosterSO->type;
  // Keeps a booster from being in both slots. Unequip does not touch the list entry, which gets
  // its new index from SetVisuals_Equip below.
  if (otherSlot->EquipedBoosterSO() == entry.BoosterSO) otherSlot->Unequip();
  // Must come before Hold, which overwrites the kind that identifies the replaced booster.
  if (const BoosterSO* replaced = EquipedBoosterSO()) EntryOf(*replaced).SetVisuals_Unequip();
  Hold(kind);
  entry.SetVisuals_Equip(slotIndex);
  StopBump();
  // The start event reached both slots, so both have to be stopped, whichever was tapped.
  otherSlot->StopBump();

  NewOnboardingManager* tutorial = TutorialAt(NewOnboardingManager::WaitForOpenBoosterTab);
  if (tutorial && kind == BoosterType::NukeAll) tutorial->askToEquipBoosterClass->OnClickBoosterSlot1();
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Booster:{}:Equiped", engine::EnumName(kind)));
}

void BoosterInventorySlot::OnClick_UnequipBooster() {
  const BoosterSO* equipped = EquipedBoosterSO();
  if (!equipped) return;
  if (IsLockedByTutorial()) {
    TriggerMessagePopup();
    return;
  }
  EntryOf(*equipped).SetVisuals_Unequip();
  Unequip();
}

void BoosterInventorySlot::Unequip() { Hold(BoosterType::None); }

void BoosterInventorySlot::Hold(BoosterType kind) {
  // Stored first, because both refreshes below read the saved kind again instead of being given
  // it.
  Progress().boostersEquiped[slotIndex] = kind;
  // If the booster changes while its buff or cool-down runs, this also ends both and clears the
  // saved cool-down.
  Boosters().BoosterSlots[slotIndex]->SetVisuals();
  UpdateVisuals();
  // The end of the frame commits the slots with what else the choice changed, such as the tutorial's step.
  SaveManager::Commit();
}

void BoosterInventorySlot::TriggerMessagePopup() { message->SetTrigger("Popup"); }

void BoosterInventorySlot::StartBump() {
  // The closed slot stays still and keeps its unequip button as it is.
  if (IsClosedByTutorial(slotIndex)) return;
  bump->Play();
  // Off while an entry waits, so that the booster here cannot be unequipped in the middle of a
  // choice. StopBump turns it on again.
  unequipButton->SetEnabled(false);
}

void BoosterInventorySlot::StopBump() {
  bump->Stop();
  unequipButton->SetEnabled(true);
}

void BoosterInventorySlot::UpdateVisuals() {
  const BoosterSO* equipped = EquipedBoosterSO();
  EquippedVisuals->SetActive(equipped != nullptr);
  EmptyVisuals->SetActive(!equipped);
  // An empty slot keeps the former icon and texts; the next equip overwrites them.
  if (!equipped) return;
  icon->SetSprite(equipped->icon);
  quantity->SetText(fmt::format("x{}", BoosterManager::Quantity(equipped->type)));
  description->SetText(equipped->description);
}

}  // namespace game
