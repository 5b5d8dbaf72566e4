#include "game/run/save/records/turret_save_data.h"

namespace game {

void TurretSaveData::Describe(engine::Type<TurretSaveData>& type) {
  type.Name("TurretSaveData");
  type.Field("damageLevel", &TurretSaveData::damageLevel);
  type.Field("fireRateLevel", &TurretSaveData::fireRateLevel);
  type.Field("healthLevel", &TurretSaveData::healthLevel);
  type.Field("currentHealth", &TurretSaveData::currentHealth);
  type.Field("revivedThisRun", &TurretSaveData::revivedThisRun);
}

}  // namespace game
