/*
 * Keeps the buy button in step with the tray and the balance, and hands out the box earned by a
 * video. `Initialize` must come first: it stores the spawn manager and subscribes `Refresh` to
 * spawns and slot changes. A click goes to the spawn manager, which places and charges for the
 * box, and the events raised on the way bring control back to `Refresh`.
 */
#include "game/run/board/tray/spawn_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/device/haptic_manager.h"
#include "game/run/device/sfx_system.h"
#include "game/run/save/save_manager.h"
#include "game/shell/offers/rewarded_object_button.h"

namespace game::ButtonToy {
namespace {

bool IsLearningWithOneBox() {
  const int step = Progress().onboardingStep;
  // Both ends are excluded: the button works at the two steps that ask for a purchase and is held
  // back between them.
  return step > NewOnboardingManager::AskToBuyBox && step < NewOnboardingManager::AskToBuySecondBox;
}

}  // namespace

void SpawnButton::Describe(engine::Type<SpawnButton>& type) {
  type.Field("button", &SpawnButton::button).Default(".");
  type.Field("RVButton", &SpawnButton::RVButton).Default("*");
  type.Field("priceText", &SpawnButton::priceText);
}

// The toy manager calls this after restoring the slots and the grid, so the boxes spawned by
// loading don't each trigger a refresh.
void SpawnButton::Initialize(SpawnManager& manager) {
  _spawnManager = &manager;
  manager.ObjectSpawned.Subscribe(this, &SpawnButton::Refresh);
  for (Slot* slot : manager.Slots) slot->OnSlotAvailable.Subscribe(this, &SpawnButton::Refresh);
  button->onClick.Subscribe(this, [this] {
    _spawnManager->SpawnObjectOnClick();
    SfxSystem::PlaySound("SpawnAndHoldBox");
  });
  Refresh();
}

void SpawnButton::Refresh() {
  // The toy manager can ask for a refresh before `Initialize` has run; there is nothing to show
  // then.
  if (!_spawnManager) return;
  ToyManager& toyManager = *ToyManager::Instance();
  const int price = toyManager.CurrentPrice();
  button->SetInteractable(!IsLearningWithOneBox() && _spawnManager->HasAvailableSlot() &&
                          toyManager.HasEnoughMoney(static_cast<float>(price)));
  _spawnManager->RefreshRewardObject();
  priceText->SetText(fmt::format("${}", price));
}

void SpawnButton::SpawnObjectWithRV() {
  // Read before spawning and kept, because the tier offered depends on `currentMaxTier`, which is
  // raised below.
  const int tier = _spawnManager->RVBoxIndex();
  _spawnManager->SpawnObjectByTier(ButtonToyType::BaseButton, tier, _spawnManager->GetAvailableSlot(), 0);
  _spawnManager->CheckOnboardingAskToBuySecondBoxStep();
  RVButton->StartTimer();
  HapticManager::CallHaptic_MoveBox();
  Progress().currentMaxTier = std::max(Progress().currentMaxTier, tier);
  // The spawn has already refreshed the offer through its event, but with the old
  // `currentMaxTier`; this call shows the one that follows from the new value.
  _spawnManager->RefreshRewardObject();
}

void SpawnButton::SetRVButtonInteractable(bool interactable) {
  RVButton->interactableFillBoxAnimation = interactable;
  RVButton->SetInteractable(interactable);
}

}  // namespace game::ButtonToy
