#pragma once

#include "engine/data/enum_info.h"

namespace game {

/// The look of a world.
enum class Theme { Desert, Forrest, City, Snow, Autumn, SandVillage, Lava, Mine, Mountain, River };

inline engine::EnumInfo DescribeEnum(Theme) {
  return {"Theme", {"Desert", "Forrest", "City", "Snow", "Autumn", "SandVillage", "Lava", "Mine", "Mountain", "River"}};
}

}  // namespace game
