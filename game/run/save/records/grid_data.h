#pragma once

#include <vector>

#include "engine/data/type.h"
#include "game/run/save/records/button_toy_type.h"

namespace game {

/// One saved object on the board.
struct GridObjectData {
  static void Describe(engine::Type<GridObjectData>& type);

  /// Whether the object stands on that tile.
  bool CompareTo(int x, int y) const { return X == x && Y == y; }

  /// The column and row of the tile under the object's centre unit.
  int X = 0;
  int Y = 0;
  ButtonToyType Type = ButtonToyType::BaseButton;
  int Tier = 0;
  /// In quarter turns.
  int rotation = 0;
};

/// The saved board.
struct GridData {
  static void Describe(engine::Type<GridData>& type);

  std::vector<GridObjectData> GridObjectDatas;
};

}  // namespace game
