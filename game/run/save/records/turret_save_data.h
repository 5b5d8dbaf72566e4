#pragma once

#include "engine/data/type.h"

namespace game {

/// The saved state of one owned turret.
struct TurretSaveData {
  static void Describe(engine::Type<TurretSaveData>& type);

  int damageLevel = 0;
  int fireRateLevel = 0;
  int healthLevel = 0;
  /// Saved, so that a run resumes with it.
  float currentHealth = 0;
  /// The turret's own revive offer was used in this run.
  bool revivedThisRun = false;
};

}  // namespace game
