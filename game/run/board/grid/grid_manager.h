#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Model;
class Prefab;
}  // namespace engine

namespace game::ButtonToy {

class GridObject;
class Tile;

/// The board: it builds the tiles, and knows which boxes a chain of occupied tiles connects to the exit.
class GridManager final : public engine::Component {
 public:
  static void Describe(engine::Type<GridManager>& type);

  /// Null outside the board.
  Tile* TileAt(int x, int y) const;
  std::span<const engine::Ref<Tile>> Tiles() const { return _tiles; }
  Tile& ExitTile() const { return *_tileConnectedToExit; }

  void RegisterObject(GridObject& gridObject);
  void UnregisterObject(GridObject& gridObject);
  /// Gives every placed box its state anew.
  void RefreshGrid();
  bool IsConnectedObjectOnGrid() const { return !_connectedGridObject.empty(); }

  /// Returns every box on the board to its pool.
  void ClearGrid();
  /// Restores the saved board, without the entries that name no tile or no box.
  void LoadData();
  /// Writes the board into the save, landing boxes included. Does nothing until `GridLoaded`.
  void SaveGrid() const;
  bool GridLoaded() const { return gridLoaded; }

  /// Whether the tray has a free slot.
  bool OnSlotIsFree() const;
  bool CanFillBoardWithBoxes() const;
  /// Puts a box of the lowest tier on every free tile, one after the other, and locks the play area meanwhile.
  void FillBoardWithBoxes();

  engine::Event<> onGridLoaded;

 private:
  void OnCreate() override;
  void OnStart() override;

  void GenerateGrid();
  Tile& GenerateTile(int x, int y);
  void CollectConnected();
  void OnTap() const;
  /// Those that stand on a tile or are landing on one.
  std::vector<GridObject*> ObjectsOnTiles() const;
  engine::Routine AnnounceLoaded();
  engine::Routine Fill();

  int numberOfColumns = 0;
  int numberOfRows = 0;
  float tileSize = 1;
  engine::Vec3 gridOffset{0};
  /// All tiles share it, so that they are one draw call.
  engine::Ref<engine::Model> tileModel;
  /// The tiles take these in turn, like a chessboard.
  engine::Ref<engine::Material> tileMaterial, alternateTileMaterial;
  engine::Ref<engine::Prefab> tileVisualPrefab;
  bool needConnectionToExit = true;
  engine::Vec2i coordinatesToExit{0};

  /// Column by column.
  std::vector<engine::Ref<Tile>> _tiles;
  engine::Ref<Tile> _tileConnectedToExit;
  std::vector<engine::Ref<GridObject>> _placedObject;
  std::vector<engine::Ref<GridObject>> _connectedGridObject;
  engine::RoutineHandle filling;
  bool gridLoaded = false;
};

}  // namespace game::ButtonToy
