#pragma once

#include "engine/data/enum_info.h"

namespace game {

/// Of an expedition. The names are part of placements and analytics events.
enum class Length { Short, Medium, Long };

inline engine::EnumInfo DescribeEnum(Length) { return {"Length", {"Short", "Medium", "Long"}}; }

}  // namespace game
