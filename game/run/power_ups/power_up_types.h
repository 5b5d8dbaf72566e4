#pragma once

#include "engine/data/enum_info.h"

namespace game {

/// The members' names are written in analytics events.
enum class PowerUpTypes {
  piercingShot,
  bouncingShot,
  multipleShot,
  freezingShot,
  burningShot,
  electricShot,
  poisonShot,
  freezingDeath,
  burningDeath,
  electricDeath,
  poisonDeath,
  bulletDeath,
  vampireShot,
  criticalShot,
  splitShot,
  slowDebuff,
  instakillShot,
  attackBoost,
  fireRateBoost,
  healthBoost,
  boxesBoost,
  tokenBoost,
  berserkerAttack,
  berserkerSpeed,
};
inline constexpr int kPowerUpCount = 24;

engine::EnumInfo DescribeEnum(PowerUpTypes);

/// The run's level of a power-up, in the save. `type` must be a member.
int& SavedLevel(PowerUpTypes type);
/// Gives all power-ups that level, and tells nobody.
void SetAllSavedLevels(int level);

}  // namespace game
