#pragma once

#include "engine/scene/component.h"

namespace game {
class GridBlocker;
}  // namespace game

namespace game::ButtonToy {

class GridObject;
class TileVisualBlock;

/// One square of the board. Its object is named like "X:5, Y:0", and the highlight is its first child.
class Tile final : public engine::Component {
 public:
  /// No box stands on it. It may still be blocked.
  bool IsAvailable() const { return !GridObject; }
  bool IsAvailableAndNotBlocked() const { return !GridObject && !GridBlocker; }
  /// In the world.
  engine::Vec3 GetTileCenter() const;

  /// Finds the blocker above the tile, and forgets it again when it is removed.
  void FindBlocker();

  int X = 0;
  int Y = 0;
  engine::Ref<game::GridBlocker> GridBlocker;
  /// Set by the box's unit that stands here.
  engine::Ref<ButtonToy::GridObject> GridObject;
  engine::Ref<TileVisualBlock> highlight;
};

}  // namespace game::ButtonToy
