#pragma once

#include "engine/scene/component.h"

namespace game::ButtonToy {

class GridObject;
class Slot;
class Tile;

/// What a box would come down on. Both are null over a blocker, and beside the board and the tray.
struct Surface {
  static Surface Under(engine::Vec3 point);

  Tile* tile = nullptr;
  Slot* slot = nullptr;
};

/// One square of a box. Units own the occupancy of tiles.
class GridObjectUnit final : public engine::Component {
 public:
  /// From the box's origin, in the world: it turns with the box.
  engine::Vec3 GetUnitCenter() const;
  static bool CanGoToTile(engine::Vec3 previewPosition);

  /// Takes the tile beneath it, unless another box has that.
  void OccupyTileBeneath();
  void Clear() { SetCurrentTile(nullptr); }

  engine::Ref<GridObject> Parent;

 private:
  void SetCurrentTile(Tile* tile);

  engine::Ref<Tile> _currentTile;
};

}  // namespace game::ButtonToy
