#pragma once

#include "engine/data/type.h"
#include "game/run/save/records/booster_type.h"

namespace game {

/// The player's stock of one kind of booster.
struct BoosterSaveData {
  static void Describe(engine::Type<BoosterSaveData>& record);

  BoosterType type = BoosterType::None;
  int quantity = 0;
  /// In seconds; saved, so that restarting the app does not skip a cool-down.
  float remainingCooldown = 0;
};

}  // namespace game
