/*
 * Holds a box's place, rotation, scale and state while it is not being dragged. A box rests either
 * in a slot or on a tile, and `ClearOldPosition` lets go of both before it takes a new place. Only
 * a box on a tile settles: its units occupy the tiles beneath and it registers with the grid
 * manager. Release undoes all of this, so that the pool hands out a clean box.
 */
#include "game/run/board/boxes/grid_object.h"

#include "game/run/board/boxes/grid_object_unit.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "sdk/core/scene/pool/pelko_pool.h"

// A box at rest. Dragging and dropping are in grid_object_drag.cpp.
namespace game::ButtonToy {
namespace {

namespace tween = engine::tween;

constexpr int kRotationCount = 4;
constexpr float kTweenSeconds = 0.2f;
constexpr int kFramesToSettle = 4;

engine::Quat QuarterTurns(int count, engine::Vec3 axis) {
  return engine::AngleAxis(90.0f * static_cast<float>(count), axis);
}

}  // namespace

void GridObject::Describe(engine::Type<GridObject>& record) {
  record.Base<sdk::PoolableGameObject>();
  record.Field("units", &GridObject::units);
  record.Field("centerUnit", &GridObject::centerUnit);
  record.Field("type", &GridObject::type);
  record.Field("tier", &GridObject::tier);
  record.Field("TextPivot", &GridObject::TextPivot);
  record.Field("RotationAnchors", &GridObject::RotationAnchors);
  record.Field("scaleInSlot", &GridObject::scaleInSlot);
}

void GridObject::OnSpawned() {
  parentToPool = true;
  _canBeDragged = true;
  for (GridObjectUnit* unit : units) unit->Parent = this;
  PoolableGameObject::OnSpawned();
}

void GridObject::OnReleased() {
  // A merge releases the dragged box before it lands, so its drag ends here. Were the shared flag
  // left set, no box could be picked up again.
  if (IsMoving()) {
    HideLandingPlace();
    ToyManager::Instance()->IsDraggingObject = false;
  }
  _dragging = false;
  _canBeDragged = true;
  tween::Kill(GetObject());
  ClearOldPosition();
  for (GridObjectUnit* unit : units) unit->Clear();
  ToyManager::Instance()->GridManager().UnregisterObject(*this);
  // Goes through the state hook, which also gives a grey box its own material back.
  SetState(State::Slot);
  PoolableGameObject::OnReleased();
  // The slot is already let go, so this turn writes no slot data.
  RotateTo(0);
  SetScale(1, false);
}

void GridObject::OnMerge() { sdk::PelkoPool::Release(GetObject()); }

void GridObject::InitializeInSlot(Slot& slot, int newRotation) {
  // The slot comes first, because the rotation that follows is written to it.
  SetCurrentSlot(&slot);
  RotateTo(newRotation);
  SetScale(scaleInSlot, false);
  LatestLocalPosition = {0, 0, 0};
  GetObject().SetLocalPosition(LatestLocalPosition);
}

void GridObject::InitializeOnGrid(Tile& tile, int newRotation) {
  currentTile = &tile;
  GetObject().SetParent(&tile.GetObject());
  RotateTo(newRotation);
  SetScale(1, false);
  // Puts the centre unit, not the box's origin, on the tile. The offset changes with the rotation,
  // so it is read after the turn.
  LatestLocalPosition = -CenterOffset();
  GetObject().SetLocalPosition(LatestLocalPosition);
  StartRoutine(SettleOnGrid());
}

engine::Routine GridObject::SettleOnGrid() {
  co_await engine::Frames(kFramesToSettle);
  // If the player picked the box up during the wait, the end of that drag settles it instead.
  if (!IsMoving()) Settle();
}

void GridObject::Settle() {
  // A drop into a slot ends here too, with no tile to occupy.
  if (!currentTile) return;
  for (GridObjectUnit* unit : units) unit->OccupyTileBeneath();
  ToyManager::Instance()->GridManager().RegisterObject(*this);
}

void GridObject::SetState(ButtonToy::State value) {
  if (std::exchange(_state, value) != value) OnStateChanged(value);
}

void GridObject::SetCurrentSlot(Slot* slot) {
  // The old slot is emptied before the new one is filled; in the other order, a box put back into
  // its own slot would leave it empty.
  if (Slot* old = std::exchange(_currentSlot, slot)) old->SetCurrentObject(nullptr);
  if (!slot) return;
  slot->SetCurrentObject(this);
  GetObject().SetParent(&slot->GetObject());
}

void GridObject::ClearOldPosition() {
  SetCurrentSlot(nullptr);
  currentTile = nullptr;
}

void GridObject::SetRotation(int value) {
  // The remainder of a negative number is negative in C++, so 4 is added: -1 becomes 3, and 5
  // becomes 1.
  rotation = (value % kRotationCount + kRotationCount) % kRotationCount;
  // The label looks down, so this turn undoes the box's and keeps the number upright.
  TextPivot->SetParent(RotationAnchors[rotation], engine::Keep::kLocal);
  TextPivot->SetLocalRotation(QuarterTurns(rotation, engine::kForward));
  if (_currentSlot) _currentSlot->WriteData();
}

void GridObject::RotateTo(int newRot) {
  SetRotation(newRot);
  GetObject().SetLocalRotation(QuarterTurns(rotation, engine::kUp));
}

void GridObject::RotateOnceClockwise() {
  if (IsMoving()) return;
  // The new rotation counts at once and the tween only catches up, so a drag that cuts it short
  // can snap to the right angle.
  SetRotation(rotation + 1);
  tween::LocalRotate(GetObject(), QuarterTurns(rotation, engine::kUp), kTweenSeconds)
      .SetEase(engine::Ease::OutBack)
      .Unscaled();
}

void GridObject::SetScale(float scale, bool animated) {
  // An earlier tween still running would overwrite the scale set here.
  scaleTween.Kill();
  if (animated) {
    scaleTween = tween::Scale(GetObject(), scale, kTweenSeconds).Unscaled();
  } else {
    GetObject().SetLocalScale(scale);
  }
}

engine::Vec3 GridObject::CenterOffset() const { return centerUnit->GetUnitCenter(); }

}  // namespace game::ButtonToy
