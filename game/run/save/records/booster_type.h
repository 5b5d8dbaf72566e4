/*
 * Defines the booster kinds and their text names; both lists must keep the same order, because the
 * names carry no values of their own.
 */
#pragma once

#include "engine/data/enum_info.h"

namespace game {

enum class BoosterType {
  None,
  FreezeAll,
  PoisonAll,
  NukeAll,
  BoostDamage,
  BoostFireRate,
  BoostAmmoProduction,
  FillBoardBoxes,
};

inline engine::EnumInfo DescribeEnum(BoosterType) {
  return {"BoosterType",
          {"None", "FreezeAll", "PoisonAll", "NukeAll", "BoostDamage", "BoostFireRate", "BoostAmmoProduction",
           "FillBoardBoxes"}};
}

}  // namespace game
