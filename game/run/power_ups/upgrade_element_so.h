#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "game/run/power_ups/power_up_types.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// The definition of one power-up.
class UpgradeElementSO final : public engine::Asset {
 public:
  static void Describe(engine::Type<UpgradeElementSO>& type);

  /// The best world from which it can be offered.
  int ChapterToUnlock = 1;
  engine::Ref<engine::Sprite> upgradeIcon;
  std::string upgradeName;
  engine::Color buttonColor;
  PowerUpTypes upgradeType = PowerUpTypes::piercingShot;
};

}  // namespace game
