#include "game/run/save/records/grid_data.h"

#include "game/run/save/save_range.h"

namespace game {
namespace {

/// More than a board has tiles, and each object stands on its own tile.
constexpr std::size_t kMostBoardObjects = 64;

}  // namespace

void GridObjectData::Describe(engine::Type<GridObjectData>& type) {
  type.Name("GridObjectData");
  type.Field("X", &GridObjectData::X);
  type.Field("Y", &GridObjectData::Y);
  type.Field("Type", &GridObjectData::Type);
  type.Field("Tier", &GridObjectData::Tier);
  type.Field("rotation", &GridObjectData::rotation);
}

void GridData::Describe(engine::Type<GridData>& type) {
  type.Field("GridObjectDatas", &GridData::GridObjectDatas).Mark(SaveBound{kMostBoardObjects});
}

}  // namespace game
