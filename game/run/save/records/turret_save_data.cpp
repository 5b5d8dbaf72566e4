#include "game/run/save/records/turret_save_data.h"

#include "game/run/save/save_range.h"

namespace game {
namespace {

/// -1 is a health that was never set, which the turret reads as its full health; so is a health that cannot be read.
constexpr SaveRange kHealth{-1, kMostSavedFloat, -1};

}  // namespace

void TurretSaveData::Describe(engine::Type<TurretSaveData>& type) {
  type.Name("TurretSaveData");
  type.Field("damageLevel", &TurretSaveData::damageLevel).Mark(kSavedTurretLevel);
  type.Field("fireRateLevel", &TurretSaveData::fireRateLevel).Mark(kSavedTurretLevel);
  type.Field("healthLevel", &TurretSaveData::healthLevel).Mark(kSavedTurretLevel);
  type.Field("currentHealth", &TurretSaveData::currentHealth).Mark(kHealth);
  type.Field("revivedThisRun", &TurretSaveData::revivedThisRun);
}

}  // namespace game
