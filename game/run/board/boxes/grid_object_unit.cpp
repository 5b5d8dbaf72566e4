/*
 * A downward ray finds the tile or tray slot under a point, and the units of a box use the answer
 * to test a landing place or to take the tile they stand on.
 */
#include "game/run/board/boxes/grid_object_unit.h"

#include "engine/core/global.h"
#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/run/board/boxes/grid_object.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/tray/slot.h"

namespace game::ButtonToy {

namespace {

/// The layers of what a box can land on, named by the app's data.
struct SurfaceState {
  engine::LayerMask layers = engine::LayerMask::Of({"Tile", "Slot", "Blocker"});
};

}  // namespace

Surface Surface::Under(engine::Vec3 point) {
  const engine::LayerMask layers = engine::Global<SurfaceState>().layers;
  // The ray starts 2 above the point and is 10 long, so it reaches 8 below it.
  const auto hit = engine::physics::Raycast({point + 2.0f * engine::kUp, -engine::kUp}, 10, layers);
  if (!hit) return {};
  const engine::Object& object = hit->collider->GetObject();
  return {object.Get<Tile>(), object.Get<Slot>()};
}

engine::Vec3 GridObjectUnit::GetUnitCenter() const { return GetObject().Position() - Parent->GetObject().Position(); }

bool GridObjectUnit::CanGoToTile(engine::Vec3 previewPosition) {
  const Tile* tile = Surface::Under(previewPosition).tile;
  return tile && tile->IsAvailable();
}

void GridObjectUnit::OccupyTileBeneath() {
  Tile* tile = Surface::Under(GetObject().Position()).tile;
  // If the tile is refused, the unit keeps the one it had.
  if (tile && (tile->IsAvailable() || tile->GridObject == Parent)) SetCurrentTile(tile);
}

void GridObjectUnit::SetCurrentTile(Tile* tile) {
  // The old tile is released first: for a unit that settles on its own tile again, the reverse
  // order would leave that tile empty.
  if (_currentTile) _currentTile->GridObject = nullptr;
  _currentTile = tile;
  if (tile) tile->GridObject = Parent;
}

}  // namespace game::ButtonToy
