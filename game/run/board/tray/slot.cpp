/*
 * Ties one tray cell to the box in it and to one entry of the saved tray. A change of box goes
 * through `SetCurrentObject`, which stores the box, rewrites the entry, updates the rotate button
 * and then tells the listeners. Loading runs the other way: the entry is read and the spawn
 * manager is asked to make the box in this slot. Pointer presses are passed on to the box.
 */
#include "game/run/board/tray/slot.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_animation.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/run/board/boxes/grid_object.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/save/save_manager.h"

namespace game::ButtonToy {
namespace {

constexpr float kLockedButtonAlpha = 0.4f;

}  // namespace

void Slot::Describe(engine::Type<Slot>& type) {
  type.Field("boxShadows", &Slot::boxShadows);
  type.Field("boxShadowsPivot", &Slot::boxShadowsPivot);
  type.Field("VIPWarningAnimator", &Slot::VIPWarningAnimator);
  type.Field("RotateButton", &Slot::RotateButton);
  type.Field("RotateButtonGroup", &Slot::RotateButtonGroup);
  type.Field("bumpAnim", &Slot::bumpAnim);
  type.Operation("OnClick_RotateCurrentObject", &Slot::OnClick_RotateCurrentObject);
}

void Slot::SetCurrentObject(GridObject* gridObject) {
  _currentObject = gridObject;
  WriteData();
  SetRotateButtonVisuals(!IsAvailable());
  // Raised last, so that listeners find the slot, its entry and its button already up to date.
  OnSlotAvailable.Raise();
}

void Slot::LoadData(std::size_t index) {
  // From here on `WriteData` has an entry to write to; before this it does nothing. The saved tray
  // must already hold more than `index` entries, which the toy manager ensures by resizing it
  // first.
  dataIndex = index;
  // Taken as a copy, so the values stay as loaded even if the entry is rewritten while the box is
  // being placed.
  const SlotData saved = Progress().slotDatas[index];
  if (saved.Tier < 0) return;
  if (ToyManager::Instance()->SpawnManager().SpawnObjectByTier(saved.Type, saved.Tier, this, saved.rotation)) return;
  engine::Log::Warning("Skipping the saved box of tier {} in tray slot {}: no such box.", saved.Tier, index);
  // The slot still has no box here, so this empties the entry and the warning doesn't return at
  // the next load.
  WriteData();
}

void Slot::WriteData() const {
  auto& saved = Progress().slotDatas;
  if (!dataIndex || *dataIndex >= saved.size()) return;
  const GridObject* box = _currentObject;
  saved[*dataIndex] = box ? SlotData{box->Type(), box->Tier(), box->Rotation()} : SlotData{.Type = ButtonToyType::None};
}

void Slot::SetRotateButtonVisuals(bool active) {
  RotateButton->SetActive(active);
  RotateButtonGroup->SetAlpha(Purchases().VIPActive ? 1 : kLockedButtonAlpha);
}

void Slot::OnClick_RotateCurrentObject() {
  if (!_currentObject) return;
  if (Purchases().VIPActive) {
    _currentObject->RotateOnceClockwise();
  } else {
    VIPWarningAnimator->SetTrigger("Popup");
  }
}

void Slot::SetShadow(int tier, int rotation) {
  if (lastShadowActive) lastShadowActive->SetActive(false);
  // A tier outside the list clears the preview just as a negative one does.
  lastShadowActive = tier >= 0 && tier < std::ssize(boxShadows) ? boxShadows[tier] : nullptr;
  if (!lastShadowActive) return;
  lastShadowActive->SetActive(true);
  // Rotation counts quarter turns: 3 gives 270 degrees about the up axis.
  boxShadowsPivot->SetLocalRotation(engine::AngleAxis(90.0f * static_cast<float>(rotation), engine::kUp));
}

void Slot::Flash() { bumpAnim->Restart(); }

// Relies on `WantsPointer`, which is false without a box. The release below checks for itself,
// since the box may leave the slot while the press lasts.
void Slot::OnPointerDown(const engine::ui::PointerEvent& event) { _currentObject->OnPointerDown(event); }

void Slot::OnPointerUp(const engine::ui::PointerEvent& event) {
  if (_currentObject) _currentObject->OnPointerUp(event);
}

}  // namespace game::ButtonToy
