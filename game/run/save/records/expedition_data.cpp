/*
 * Describes an expedition slot's two fields by name, with no limits on their values.
 */
#include "game/run/save/records/expedition_data.h"

namespace game {

void ExpeditionData::Describe(engine::Type<ExpeditionData>& type) {
  type.Name("ExpeditionData");
  type.Field("expeditionLaunched", &ExpeditionData::expeditionLaunched);
  type.Field("startTime", &ExpeditionData::startTime);
}

}  // namespace game
