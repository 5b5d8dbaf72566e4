#include "game/run/save/records/booster_save_data.h"

namespace game {

void BoosterSaveData::Describe(engine::Type<BoosterSaveData>& record) {
  record.Name("BoosterSaveData");
  record.Field("type", &BoosterSaveData::type);
  record.Field("quantity", &BoosterSaveData::quantity);
  record.Field("remainingCooldown", &BoosterSaveData::remainingCooldown);
}

}  // namespace game
