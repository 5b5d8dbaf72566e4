/*
 * Casts a ray up through a tile to find what blocks it, and drops that reference when the blocker
 * reports its removal.
 */
#include "game/run/board/grid/tile.h"

#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/run/board/grid/grid_blocker.h"

namespace game::ButtonToy {

engine::Vec3 Tile::GetTileCenter() const { return GetObject().Position(); }

void Tile::FindBlocker() {
  // Starting below the centre puts a blocker at the tile's own height on the ray's path.
  const auto hit =
      engine::physics::Raycast({GetTileCenter() - engine::kUp, engine::kUp}, 10, engine::LayerMask::Of({"Blocker"}));
  GridBlocker = hit ? hit->collider->GetObject().GetInParents<game::GridBlocker>() : nullptr;
  if (GridBlocker) GridBlocker->onRemoved.Subscribe(this, [this] { GridBlocker = nullptr; });
}

}  // namespace game::ButtonToy
