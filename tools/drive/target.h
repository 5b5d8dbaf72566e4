#pragma once

#include <string_view>

#include "engine/scene/object.h"

// A target is an object's path, a unique end of one, or "x,y" in 0..1 from the top left.
// These functions throw `CommandError` for one that is unknown, ambiguous or hidden.
namespace drive {

/// The active object whose path ends so. Of several, the one that can be touched.
engine::Object& FindTarget(std::string_view pathEnd);

/// Where a press reaches the target. A covered one is an error.
engine::Vec2 PressPoint(std::string_view target);

/// Where a drag onto the target ends: it need not take presses itself.
engine::Vec2 DropPoint(std::string_view target);

}  // namespace drive
