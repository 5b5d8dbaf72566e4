/*
 * Makes boxes for the tray and the grid, by purchase, by reward or from a save. Each path picks a
 * template by kind and tier, takes an object from the pool, places it, and then announces it, so
 * that listeners see the box in position. The tray's slots are collected once on creation, and
 * "first free slot" follows that order. The tier offered for a video is derived from the progress
 * record each time it is needed.
 */
#include "game/run/board/tray/spawn_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/boxes/button_object.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/device/haptic_manager.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game::ButtonToy {

void SpawnManager::GridObjectList::Describe(engine::Type<GridObjectList>& record) {
  record.Field("type", &GridObjectList::type);
  record.Field("gridObjects", &GridObjectList::gridObjects);
  record.Field("spawnPercentage", &GridObjectList::spawnPercentage);
}

void SpawnManager::Describe(engine::Type<SpawnManager>& type) {
  type.Field("rewardedButtons", &SpawnManager::rewardedButtons);
  type.Field("gridObjects", &SpawnManager::gridObjects);
}

void SpawnManager::OnCreate() {
  // Inactive slots are included, so a slot's place in the list, which is also its index in the
  // save, doesn't depend on what is switched on.
  const auto found = GetObject().GetAllInChildren<Slot>(engine::Inactive::kInclude);
  Slots.assign(found.begin(), found.end());
}

Slot* SpawnManager::GetAvailableSlot() const {
  const auto free = std::ranges::find_if(Slots, [](const Slot* slot) { return slot->IsAvailable(); });
  return free == Slots.end() ? nullptr : free->Get();
}

SpawnManager::Templates SpawnManager::GetGridObjectsByType(ButtonToyType type) const {
  const auto kind = std::ranges::find(gridObjects, type, &GridObjectList::type);
  return kind == gridObjects.end() ? Templates() : kind->gridObjects;
}

SpawnManager::Templates SpawnManager::GetRandomGridObjects() const {
  float total = 0;
  for (const GridObjectList& kind : gridObjects) total += kind.spawnPercentage;

  // The roll includes its upper end, so it can miss even the last kind.
  Templates lastWithWeight;
  // Each kind is weighed against what remains of the total, with a fresh roll each time. With
  // weights 5, 3 and 2 the first wins 5 of 10; otherwise the second wins 3 of the remaining 5,
  // which is 3 in 10 overall, and the third gets the last 2 in 10.
  for (const GridObjectList& kind : gridObjects) {
    if (kind.spawnPercentage > engine::Random::Range(0.0f, total)) return kind.gridObjects;
    total -= kind.spawnPercentage;
    if (kind.spawnPercentage > 0) lastWithWeight = kind.gridObjects;
  }
  return lastWithWeight;
}

// The first kind's list sets the limit for all kinds, and there must be at least one kind. With 4
// templates, tier 3 is the top.
bool SpawnManager::IsMaxTier(int tier) const { return tier + 1 >= std::ssize(gridObjects.front().gridObjects); }

int SpawnManager::GetStartBoxIndex() {
  // The easy first world pushes the switch to tier 1 back by one chapter, from 2 to 3.
  const int firstWorld = DVR::ENABLE_0_14_WORLD1_EASY_BEHAVIOR() ? 3 : 2;
  return Progress().currentChapterNumber >= firstWorld ? 1 : 0;
}

void SpawnManager::SpawnObjectOnClick() {
  Slot* slot = GetAvailableSlot();
  if (!PlayAreaInterraction::m_interraction() || !slot) return;
  // The box is taken before anything is paid, so a draw with no template for the tier costs
  // nothing.
  GridObject* bought = TakeFromPool(GetRandomGridObjects(), GetStartBoxIndex());
  if (!bought) return;
  bought->InitializeInSlot(*slot, 0);
  // Paying before announcing means that the refresh set off by the announcement already reads the
  // new balance and price.
  ToyManager::Instance()->BuyNextObject();
  Announce(*bought);
  CheckOnboardingAskToBuySecondBoxStep();
  HapticManager::CallHaptic_MoveBox();
}

GridObject* SpawnManager::SpawnObjectByTier(ButtonToyType type, int tier, Slot* slotToSpawn, int rotation) {
  // The slot is tested before the pool is touched, so no object is taken that would have nowhere
  // to go.
  GridObject* spawned = slotToSpawn ? TakeFromPool(GetGridObjectsByType(type), tier) : nullptr;
  if (!spawned) return nullptr;
  spawned->InitializeInSlot(*slotToSpawn, rotation);
  Announce(*spawned);
  return spawned;
}

GridObject* SpawnManager::SpawnOnGrid(ButtonToyType type, int tier, Tile* tile, int rotation) {
  GridObject* spawned = tile ? TakeFromPool(GetGridObjectsByType(type), tier) : nullptr;
  if (!spawned) return nullptr;
  spawned->InitializeOnGrid(*tile, rotation);
  Announce(*spawned);
  return spawned;
}

GridObject* SpawnManager::TakeFromPool(Templates templates, int tier) {
  // Covers an empty list too, where no tier passes the upper bound.
  return tier >= 0 && tier < std::ssize(templates) ? sdk::PelkoPool::Spawn<GridObject>(templates[tier]) : nullptr;
}

void SpawnManager::Announce(GridObject& spawned) const {
  // Other kinds of box skip the ammo manager but still raise the event.
  if (auto* box = dynamic_cast<ButtonObject*>(&spawned)) References().ammoBoxManager->Add(*box);
  ObjectSpawned.Raise();
}

int SpawnManager::RVBoxIndex() const {
  const int tier = engine::SaturatingAdd(Progress().currentMaxTier, DVR::RV_AMMO_BOX_TIER());
  // Held within the list of looks: with 6 looks, a best tier of 4 and an offset of 3, 7 becomes 5.
  // An empty list would give -1, which the outer bound lifts to 0.
  return std::max(0, std::min(tier, static_cast<int>(rewardedButtons.size()) - 1));
}

void SpawnManager::RefreshRewardObject() const {
  const int offered = RVBoxIndex();
  for (int tier = 0; tier < std::ssize(rewardedButtons); ++tier) rewardedButtons[tier]->SetActive(tier == offered);
}

void SpawnManager::StartWaveRefreshFirstBox() const {
  // Overwrites the best tier rather than raising it, so the video's offer starts again from the
  // tier of a bought box.
  Progress().currentMaxTier = GetStartBoxIndex();
  RefreshRewardObject();
}

void SpawnManager::ResetSlotsShadow() const {
  // A negative tier hides the preview.
  for (Slot* slot : Slots) slot->SetShadow(-1, 0);
}

void SpawnManager::ClearSlots() const {
  for (const Slot* slot : Slots) {
    if (!slot->IsAvailable()) sdk::PelkoPool::Release(slot->CurrentObject()->GetObject());
  }
}

void SpawnManager::FlashAllSlots() const {
  for (Slot* slot : Slots) slot->Flash();
}

void SpawnManager::CheckOnboardingAskToBuySecondBoxStep() const {
  NewOnboardingManager* tutorial = TutorialAt(NewOnboardingManager::AskToBuySecondBox);
  if (!tutorial) return;
  // One step for the purchase itself, and a second below if a tier 1 box is already there. Callers
  // run this after the announcement, once the new box has been handed to the ammo manager.
  tutorial->NextStep();
  const bool hasMergedBox = std::ranges::any_of(References().ammoBoxManager->GeneratedAmmoBoxes(),
                                                [](const ButtonObject* box) { return box->Tier() == 1; });
  if (hasMergedBox) tutorial->NextStep();
}

}  // namespace game::ButtonToy
