/*
 * Builds the tiles, tracks the placed boxes and works out which of them reach the exit.
 * Registering or removing a box triggers a new search from the exit tile, whose result sets the
 * boxes' states and decides which of them answer a tap. Loading, clearing and filling go through
 * the spawn manager or the pool. Saving reads the boxes back from the tiles, and is held off until
 * a load has been announced.
 */
#include "game/run/board/grid/grid_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/model.h"
#include "engine/render/drawables/model_renderer.h"
#include "game/run/board/boxes/grid_object.h"
#include "game/run/board/grid/hover_effect.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/board/ui_manager.h"
#include "game/run/save/save_manager.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game::ButtonToy {
namespace {

// Read in pairs, the first added to X and the second to Y: (-1, 0), (0, 1), (1, 0) and (0, -1).
// Diagonal tiles do not connect.
constexpr std::array dRow{-1, 0, 1, 0};
constexpr std::array dColumn{0, 1, 0, -1};
/// Restored boxes have registered by then.
constexpr int kFramesToLoad = 6;
constexpr double kSecondsPerFilledTile = 0.05;

template <class List, class T>
bool Contains(const List& list, T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Each lock needs a matching unlock, from Fill when it finishes or from ClearGrid when it stops
// Fill midway.
void LockForFilling(bool locked) {
  PlayAreaInterraction::SetInteraction(!locked);
  UIManager::Instance()->SpawnButton().SetRVButtonInteractable(!locked);
}

}  // namespace

void GridManager::Describe(engine::Type<GridManager>& type) {
  type.Field("numberOfColumns", &GridManager::numberOfColumns);
  type.Field("numberOfRows", &GridManager::numberOfRows);
  type.Field("tileSize", &GridManager::tileSize);
  type.Field("gridOffset", &GridManager::gridOffset);
  type.Field("tileModel", &GridManager::tileModel);
  type.Field("tileMaterial", &GridManager::tileMaterial);
  type.Field("alternateTileMaterial", &GridManager::alternateTileMaterial);
  type.Field("tileVisualPrefab", &GridManager::tileVisualPrefab);
  type.Field("needConnectionToExit", &GridManager::needConnectionToExit);
  type.Field("coordinatesToExit", &GridManager::coordinatesToExit);
  // Tiles must know their blockers before those that are already unlocked remove themselves.
  type.Order(-1);
}

void GridManager::OnCreate() { GenerateGrid(); }

void GridManager::OnStart() {
  for (Tile* tile : _tiles) tile->FindBlocker();
  ToyManager::Instance()->Tap.Subscribe(this, &GridManager::OnTap);
}

void GridManager::GenerateGrid() {
  for (int x = 0; x < numberOfColumns; ++x) {
    // Y runs in the inner loop because TileAt computes the index as x * numberOfRows + y. With 5
    // rows, the tile at X 2, Y 3 is number 13.
    for (int y = 0; y < numberOfRows; ++y) _tiles.emplace_back(&GenerateTile(x, y));
  }
  // The coordinates must lie on the board: TileAt gives null outside it, and ExitTile dereferences
  // the result.
  _tileConnectedToExit = TileAt(coordinatesToExit.x, coordinatesToExit.y);
}

Tile& GridManager::GenerateTile(int x, int y) {
  // Both axes are centred by the number of columns.
  const int half = numberOfColumns / 2;
  auto& object = engine::Object::Create(fmt::format("X:{}, Y:{}", x, y), &GetObject());
  object.SetLayer(engine::Layer::Named("Tile"));
  // With six columns, half is 3 and the tile centres run from -2.5 to 2.5 tile sizes along X,
  // before the offset.
  object.SetLocalPosition(gridOffset + engine::Vec3(x - half + 0.5f, 0, y - half + 0.5f) * tileSize);
  object.Add<engine::BoxCollider>().SetSize({tileSize, 0, tileSize});

  auto& renderer = object.Add<engine::ModelRenderer>();
  renderer.SetModel(tileModel);
  renderer.SetMaterial((x + y) % 2 == 0 ? tileMaterial : alternateTileMaterial);

  Tile& tile = object.Add<Tile>();
  tile.X = x;
  tile.Y = y;
  tile.highlight = tileVisualPrefab->Instantiate<TileVisualBlock>(&object);
  return tile;
}

Tile* GridManager::TileAt(int x, int y) const {
  const bool inside = x >= 0 && x < numberOfColumns && y >= 0 && y < numberOfRows;
  return inside ? _tiles[x * numberOfRows + y].Get() : nullptr;
}

void GridManager::RegisterObject(GridObject& gridObject) {
  if (!Contains(_placedObject, &gridObject)) _placedObject.emplace_back(&gridObject);
  // Runs for a box that is already listed too, so registering it again after a move updates the
  // connections.
  RefreshGrid();
}

void GridManager::UnregisterObject(GridObject& gridObject) {
  if (std::erase(_placedObject, &gridObject) > 0) RefreshGrid();
}

void GridManager::RefreshGrid() {
  // Must be emptied first, because CollectConnected only appends.
  _connectedGridObject.clear();
  if (needConnectionToExit) {
    CollectConnected();
  } else {
    _connectedGridObject = _placedObject;
  }
  for (GridObject* placed : _placedObject) {
    placed->SetState(Contains(_connectedGridObject, placed) ? State::Connected : State::Disconnected);
  }
}

void GridManager::CollectConnected() {
  // An empty exit tile connects nothing, however many boxes stand next to it.
  if (ExitTile().IsAvailable()) return;
  // A breadth-first search in which the list is both the queue and the record of visited tiles.
  // The loop goes by index because push_back may move the elements.
  std::vector<const Tile*> reached{&ExitTile()};
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const Tile& tile = *reached[next];
    // A box that covers several tiles is met once for each, but must be listed once, or a tap
    // would reach it repeatedly.
    if (!Contains(_connectedGridObject, tile.GridObject.Get())) _connectedGridObject.push_back(tile.GridObject);
    for (std::size_t i = 0; i < dRow.size(); ++i) {
      const Tile* neighbour = TileAt(tile.X + dRow[i], tile.Y + dColumn[i]);
      if (neighbour && !neighbour->IsAvailable() && !Contains(reached, neighbour)) reached.push_back(neighbour);
    }
  }
}

void GridManager::OnTap() const {
  for (GridObject* connected : _connectedGridObject) {
    if (!connected->Dragging()) connected->OnTap();
  }
}

std::vector<GridObject*> GridManager::ObjectsOnTiles() const { return GetObject().GetAllInChildren<GridObject>(); }

void GridManager::ClearGrid() {
  // A stopped Fill never gets to its own unlock, so the play area is released here.
  if (filling.IsRunning()) {
    filling.Stop();
    LockForFilling(false);
  }
  // The loop runs over a separate list, so boxes leaving the board during their release do not
  // disturb it.
  for (GridObject* gridObject : ObjectsOnTiles()) sdk::PelkoPool::Release(gridObject->GetObject());
}

void GridManager::LoadData() {
  SpawnManager& spawnManager = ToyManager::Instance()->SpawnManager();
  // A saved position off the board arrives as a null tile. A failed entry is logged and the rest
  // still load.
  for (const GridObjectData& saved : Progress().gridData.GridObjectDatas) {
    if (!spawnManager.SpawnOnGrid(saved.Type, saved.Tier, TileAt(saved.X, saved.Y), saved.rotation)) {
      engine::Log::Warning("Skipping the saved box of tier {} at [{}; {}]: no such box or tile.", saved.Tier, saved.X,
                           saved.Y);
    }
  }
  StartRoutine(AnnounceLoaded());
}

engine::Routine GridManager::AnnounceLoaded() {
  co_await engine::Frames(kFramesToLoad);
  gridLoaded = true;
  onGridLoaded.Raise();
}

void GridManager::SaveGrid() const {
  // An earlier save would replace the stored boxes with a board that is only partly restored.
  if (!gridLoaded) return;
  auto& saved = Progress().gridData.GridObjectDatas;
  saved.clear();
  for (const GridObject* gridObject : ObjectsOnTiles()) {
    // One that is being released has left its tile already.
    const Tile* tile = gridObject->CurrentTile();
    if (!tile) continue;
    saved.push_back({tile->X, tile->Y, gridObject->Type(), gridObject->Tier(), gridObject->Rotation()});
  }
  // The booster that fills the board is spent at once, and its boxes come one after another: the save has them all.
  if (!filling.IsRunning()) return;
  // These entries match what Fill spawns. If 3 of 10 free tiles have been taken so far, the loop
  // above saves those boxes and this one adds the other 7.
  for (const Tile* tile : _tiles) {
    if (tile->IsAvailableAndNotBlocked()) saved.push_back({tile->X, tile->Y, ButtonToyType::BaseButton, 0, 0});
  }
}

bool GridManager::OnSlotIsFree() const { return ToyManager::Instance()->SpawnManager().HasAvailableSlot(); }

bool GridManager::CanFillBoardWithBoxes() const {
  return !filling.IsRunning() &&
         std::ranges::any_of(_tiles, [](const Tile* tile) { return tile->IsAvailableAndNotBlocked(); });
}

// CanFillBoardWithBoxes must hold first, as nothing is checked here. A second start would
// overwrite the handle, and ClearGrid could no longer stop the first routine.
void GridManager::FillBoardWithBoxes() { filling = StartRoutine(Fill()); }

engine::Routine GridManager::Fill() {
  // Locked before the wait below, so that the play area takes no new input while the last box
  // lands.
  LockForFilling(true);
  // A box that is still landing has not taken its tiles yet.
  co_await engine::Until([] { return !ToyManager::Instance()->IsDraggingObject; });
  for (Tile* tile : _tiles) {
    // Tested again for each tile in turn, since the board can change during the pauses.
    if (!tile->IsAvailableAndNotBlocked()) continue;
    ToyManager::Instance()->SpawnManager().SpawnOnGrid(ButtonToyType::BaseButton, 0, tile, 0);
    // Twenty free tiles take about a second.
    co_await engine::Seconds(kSecondsPerFilledTile);
  }
  LockForFilling(false);
}

}  // namespace game::ButtonToy
