/*
 * Describes the booster stock record by field name and puts the shared save limits on quantity and
 * cool-down, but none on the type.
 */
#include "game/run/save/records/booster_save_data.h"

#include "game/run/save/save_range.h"

namespace game {

void BoosterSaveData::Describe(engine::Type<BoosterSaveData>& record) {
  record.Name("BoosterSaveData");
  record.Field("type", &BoosterSaveData::type);
  record.Field("quantity", &BoosterSaveData::quantity).Mark(kSavedCount);
  record.Field("remainingCooldown", &BoosterSaveData::remainingCooldown).Mark(kSavedCooldown);
}

}  // namespace game
