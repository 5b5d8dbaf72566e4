/*
 * Fills one entry of the booster list and starts an equip that takes two taps. A tap on an
 * equipped entry goes to the slot that holds it. A tap on a free one stores the entry in the
 * shared BoosterToEquip and raises onBoosterStartEquip, which the slots listen to. The slot tapped
 * next takes the entry from there, saves the choice and calls SetVisuals_Equip, so nothing here
 * writes the equipped boosters. Init must come before a click, since it sets BoosterSO.
 */
#include "game/run/boosters/booster_inventory_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/step_classes.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/boosters/booster_inventory_slot.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_screen.h"
#include "game/run/boosters/booster_so.h"

namespace game {

namespace {

// Shared by all entries, so at most one waits: a tap on a second free entry replaces the first.
struct BoosterInventoryButtonState {
  engine::Event<> onBoosterStartEquip;
  engine::Ref<BoosterInventoryButton> BoosterToEquip;
};

}  // namespace

engine::Event<>& BoosterInventoryButton::onBoosterStartEquip() {
  return engine::Global<BoosterInventoryButtonState>().onBoosterStartEquip;
}
engine::Ref<BoosterInventoryButton>& BoosterInventoryButton::BoosterToEquip() {
  return engine::Global<BoosterInventoryButtonState>().BoosterToEquip;
}

namespace {

constexpr engine::Color kEquippedTint = engine::Color::Hex(0xB4B4B4);

}  // namespace

void BoosterInventoryButton::Describe(engine::Type<BoosterInventoryButton>& type) {
  type.Field("background", &BoosterInventoryButton::background);
  type.Field("icon", &BoosterInventoryButton::icon);
  type.Field("quantity", &BoosterInventoryButton::quantity);
  type.Field("description", &BoosterInventoryButton::description);
  type.Field("equipImage", &BoosterInventoryButton::equipImage);
  type.Field("equipSprite", &BoosterInventoryButton::equipSprite);
  type.Field("unequipSprite", &BoosterInventoryButton::unequipSprite);
  type.Field("equipText", &BoosterInventoryButton::equipText);
  type.Field("equipButton", &BoosterInventoryButton::equipButton);
  type.Field("equippedText", &BoosterInventoryButton::equippedText);
  type.Field("BGUnequipped", &BoosterInventoryButton::BGUnequipped);
  type.Field("BGEquipped", &BoosterInventoryButton::BGEquipped);
  type.Operation("OnClick_EquipBooster", &BoosterInventoryButton::OnClick_EquipBooster);
}

void BoosterInventoryButton::Init(game::BoosterSO& boosterSO) {
  BoosterSO = &boosterSO;
  BoosterManager::onBoosterQuantityChanged().Subscribe(this, &BoosterInventoryButton::ShowQuantity);
  icon->SetSprite(boosterSO.icon);
  description->SetText(boosterSO.description);
  ShowQuantity();

  const auto& equipped = Progress().boostersEquiped;
  const auto slot = std::ranges::find(equipped, boosterSO.type);
  // The position in the saved list is the slot's index, and -1 means no slot. If the list holds
  // None and then NukeAll, the nuke's entry gets 1.
  SlotEquipped = slot == equipped.end() ? -1 : static_cast<int>(slot - equipped.begin());
  ShowEquipState();

  // The steps are compared by their order. Up to and including WaitForOpenBoosterTab the nuke's
  // entry hands the lesson its own object and button; later the lesson is left alone.
  if (boosterSO.type == BoosterType::NukeAll &&
      Progress().onboardingStep <= NewOnboardingManager::WaitForOpenBoosterTab) {
    AskToEquipBoosterClass& lesson = *References().newOnboarding->askToEquipBoosterClass;
    lesson.buttonsToHighlight = {&GetObject()};
    lesson.EquipButton = &equipButton->GetObject();
  }
}

void BoosterInventoryButton::OnClick_EquipBooster() {
  if (CurrentlyEquipped()) {
    // The slot may refuse while the tutorial keeps the nuke equipped. Otherwise it calls back
    // SetVisuals_Unequip, which resets SlotEquipped, so this entry must not change its own state
    // here.
    References().BoosterManager->BoosterScreen->boosterInventorySlots[SlotEquipped]->OnClick_UnequipBooster();
    return;
  }
  // Set before the event, so that listeners already find the waiting entry.
  BoosterToEquip() = this;
  onBoosterStartEquip().Raise();
  NewOnboardingManager* tutorial = TutorialAt(NewOnboardingManager::WaitForOpenBoosterTab);
  // A tap on another kind during this step is not reported to the lesson.
  if (tutorial && BoosterSO->type == BoosterType::NukeAll) tutorial->askToEquipBoosterClass->OnClickNukeEquipButton();
}

void BoosterInventoryButton::SetVisuals_Equip(int slotEquipped) {
  SlotEquipped = slotEquipped;
  ShowEquipState();
}

void BoosterInventoryButton::SetVisuals_Unequip() {
  SlotEquipped = -1;
  ShowEquipState();
}

// Derives the whole look from SlotEquipped and sets each part in both states, so nothing of the
// former state remains. Callers must update SlotEquipped first.
void BoosterInventoryButton::ShowEquipState() {
  const bool equipped = CurrentlyEquipped();
  background->SetSprite(equipped ? BGEquipped : BGUnequipped);
  background->SetColor(equipped ? kEquippedTint : engine::Color::White());
  equipImage->SetSprite(equipped ? unequipSprite : equipSprite);
  equipText->SetText(equipped ? "Unequip" : "Equip");
  description->GetObject().SetActive(!equipped);
  equippedText->SetActive(equipped);
}

void BoosterInventoryButton::ShowQuantity() {
  // The check covers an OnEnable that comes before Init has set the booster; Init then shows the
  // quantity itself.
  if (BoosterSO) quantity->SetText(fmt::format("x{}", BoosterManager::Quantity(BoosterSO->type)));
}

}  // namespace game
