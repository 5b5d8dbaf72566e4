#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/pointer/handlers.h"
#include "game/run/save/records/button_toy_type.h"
#include "sdk/core/scene/pool/poolable_component.h"

namespace game::ButtonToy {

class GridObjectUnit;
class Slot;
class Tile;

enum class State { Connected, Disconnected, Slot };

/// A pooled piece of one or more squares, which lies in the tray or on the board. The player drags it onto free tiles,
/// into a free slot, or onto its like in the tray, which merges the two. It lands on the last valid place that the
/// drag passed.
class GridObject : public sdk::PoolableGameObject, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Type<GridObject>& record);

  ButtonToyType Type() const { return type; }
  int Tier() const { return tier; }
  /// Quarter turns, 0 to 3.
  int Rotation() const { return rotation; }
  ButtonToy::State State() const { return _state; }
  void SetState(ButtonToy::State value);
  Slot* CurrentSlot() const { return _currentSlot; }
  /// The tile under the centre unit, from the moment of the drop.
  Tile* CurrentTile() const { return currentTile; }
  /// From the box's origin to its centre unit, in the world.
  engine::Vec3 CenterOffset() const;
  bool Dragging() const { return _dragging; }
  /// From the pick-up until it has landed.
  bool IsMoving() const { return !_canBeDragged; }

  /// Puts a box that was just spawned into a slot.
  void InitializeInSlot(Slot& slot, int newRotation);
  /// Puts a box that was just spawned on a tile. It occupies its tiles and registers four frames later.
  void InitializeOnGrid(Tile& tile, int newRotation);

  /// Any number of quarter turns, negative too.
  void RotateTo(int newRot);
  void RotateOnceClockwise();

  /// What a connected box does on a tap of the board.
  virtual void OnTap() = 0;

  void OnSpawned() override;
  void OnReleased() override;
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;

 protected:
  /// It has become part of a merged box, and returns to its pool.
  virtual void OnMerge();
  /// It has come to rest on the board after a drag.
  virtual void OnLanded() {}

  /// Where it rests.
  engine::Vec3 LatestLocalPosition{0};

 private:
  virtual void OnStateChanged(ButtonToy::State newState) = 0;

  void OnUpdate() override;

  void SetRotation(int value);
  void SetCurrentSlot(Slot* slot);
  void ClearOldPosition();
  void SetScale(float scale, bool animated);
  /// Where `unit` is when the centre unit is at `center`.
  engine::Vec3 UnitPosition(const GridObjectUnit& unit, engine::Vec3 center) const;
  bool FitsOn(const Tile& tile) const;
  bool FitsIn(const Slot& slot) const;
  bool MergesWith(const GridObject* other) const;
  engine::Routine SettleOnGrid();
  void Settle();

  void BeginDrag();
  void Drag();
  void TryFindValidPosition(engine::Vec3 probe);
  void ShowLandingPlace() const;
  static void HideLandingPlace();

  void EndDrag();
  void DropInto(Slot& slot);
  void DropOn(Tile& tile);
  void Merge(GridObject& gridObject);
  engine::Routine LocalMoveTo(engine::Vec3 position);

  std::vector<engine::Ref<GridObjectUnit>> units;
  /// The unit that follows the finger, and whose tile is saved.
  engine::Ref<GridObjectUnit> centerUnit;
  ButtonToyType type = ButtonToyType::BaseButton;
  int tier = 0;
  engine::Ref<engine::Object> TextPivot;
  /// Where the label stands in each of the four rotations.
  std::vector<engine::Ref<engine::Object>> RotationAnchors;
  float scaleInSlot = 1;

  int rotation = 0;
  ButtonToy::State _state = ButtonToy::State::Slot;
  engine::Ref<Slot> _currentSlot;
  engine::Ref<Tile> currentTile;
  bool _dragging = false;
  bool _canBeDragged = true;
  /// Until the finger moves, a press is only a tap, and leaves the box where it was.
  bool fingerMoved = false;
  engine::Vec2 pressPosition{0};
  /// The last valid place of the drag: one of the two is set.
  engine::Ref<Slot> landingSlot;
  engine::Ref<Tile> landingTile;
  engine::Tween scaleTween;
};

}  // namespace game::ButtonToy
