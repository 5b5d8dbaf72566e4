#include "game/run/save/records/grid_data.h"

namespace game {

void GridObjectData::Describe(engine::Type<GridObjectData>& type) {
  type.Name("GridObjectData");
  type.Field("X", &GridObjectData::X);
  type.Field("Y", &GridObjectData::Y);
  type.Field("Type", &GridObjectData::Type);
  type.Field("Tier", &GridObjectData::Tier);
  type.Field("rotation", &GridObjectData::rotation);
}

void GridData::Describe(engine::Type<GridData>& type) { type.Field("GridObjectDatas", &GridData::GridObjectDatas); }

}  // namespace game
