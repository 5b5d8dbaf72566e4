#pragma once

#include "engine/data/enum_info.h"

namespace game {

/// The kind of a board object, also known as `ButtonToy::Type`. `BaseButton` is the ammo box; `None` marks an empty
/// tray slot.
enum class ButtonToyType { BaseButton, None };

inline engine::EnumInfo DescribeEnum(ButtonToyType) { return {"Type", {"BaseButton", "None"}}; }

}  // namespace game
