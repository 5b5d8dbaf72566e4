#pragma once

#include "engine/data/enum_info.h"

namespace game {

/// The three soft currencies, one for each upgrade track of a turret.
enum class Token { Damage, FireRate, Health };

inline engine::EnumInfo DescribeEnum(Token) { return {"Token", {"Damage", "FireRate", "Health"}}; }

}  // namespace game
