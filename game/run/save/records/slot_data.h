#pragma once

#include "engine/data/type.h"
#include "game/run/save/records/button_toy_type.h"

namespace game {

/// One saved cell of the spawn tray.
struct SlotData {
  static void Describe(engine::Type<SlotData>& type);

  ButtonToyType Type = ButtonToyType::BaseButton;
  /// -1 when the cell is empty.
  int Tier = -1;
  /// In quarter turns.
  int rotation = 0;
};

}  // namespace game
