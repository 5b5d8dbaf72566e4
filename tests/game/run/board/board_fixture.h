/*
 * Starts a real run from a chosen board and tray, and gives tests short ways to read and move its
 * boxes. StartWith prepares the save before the run begins and then stops the waves. The accessors
 * go through the running ToyManager, so a test may call them only once the game is up. Tile and
 * Slot build the target names that Drag and the driver's commands take.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "game/game_references.h"
#include "game/run/board/boxes/grid_object.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace tests {

/// A run of the real game in which no wave comes. Columns 2 to 5 of rows 0 to 2 are unlocked, and (5, 0) is the exit.
class BoardTest : public GameTest {
 protected:
  using Box = game::ButtonToy::GridObject;

  static game::GridObjectData Saved(int x, int y, int tier = 0, int rotation = 0) {
    return {x, y, game::ButtonToyType::BaseButton, tier, rotation};
  }

  /// `tray` lists tiers, with -1 for an empty slot.
  void StartWith(const std::vector<game::GridObjectData>& board, const std::vector<int>& tray = {},
                 const SaveChange& change = {}) {
    StartInRun([&](game::SaveContainer& save) {
      save.progression.gridData.GridObjectDatas = board;
      // An entry belongs to the slot at its own position: {-1, 1} leaves the first slot empty and
      // puts tier 1 in the second.
      for (const int tier : tray) save.progression.slotDatas.push_back({.Tier = tier});
      // Runs last, so a test can alter entries that were added just above, such as slotDatas[1].
      if (change) change(save);
    });
    game::References().enemyGenerator->StopWaves(false);
  }

  static game::ButtonToy::ToyManager& Toys() { return *game::ButtonToy::ToyManager::Instance(); }
  static game::ButtonToy::GridManager& Grid() { return Toys().GridManager(); }
  static game::ButtonToy::SpawnManager& Tray() { return Toys().SpawnManager(); }
  static Box* At(int x, int y) { return Grid().TileAt(x, y)->GridObject; }
  static Box* InSlot(int index) { return Tray().Slots[index]->CurrentObject(); }

  static std::vector<int> TrayTiers() {
    std::vector<int> tiers;
    for (const game::ButtonToy::Slot* slot : Tray().Slots) {
      tiers.push_back(slot->IsAvailable() ? -1 : slot->CurrentObject()->Tier());
    }
    return tiers;
  }

  /// Driver targets.
  static std::string Tile(int x, int y) { return fmt::format("\"X:{}, Y:{}\"", x, y); }
  // Names count from 1 and indices from 0, so Slot(0) is TraySlot1.
  static std::string Slot(int index) { return fmt::format("TraySlot{}", index + 1); }

  void Drag(const std::string& from, const std::string& to);
  // After Drag alone the box may still be on its way; the wait lets it land before a test reads
  // the board.
  void DragAndLand(const std::string& from, const std::string& to) {
    Drag(from, to);
    Do("wait 0.3");
  }
};

}  // namespace tests
