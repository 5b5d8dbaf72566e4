#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer/handlers.h"

namespace engine::ui {

/// The frontmost UI object that stops a press at a pixel; null if there is none. With `without`, as if the layers of
/// its tree were not there: what a press would reach beneath an overlay of its own.
Object* HitUi(Vec2 pixel, const Object* without = nullptr);
/// The object of the nearest collider that the main camera sees at a pixel, whatever UI is in front.
Object* HitWorld(Vec2 pixel);
/// The first of these two.
Object* Hit(Vec2 pixel, const Object* without = nullptr);

/// The component as a handler, if it is live and is one at this moment.
PointerHandler* AsPointerHandler(Component& component);
DragHandler* AsDragHandler(Component& component);
bool HandlesPresses(const Object& object);
bool HandlesDrags(const Object& object);

/// The first object from `touched` up that handles presses; null if there is none.
Object* FindPressHandler(Object* touched);

}  // namespace engine::ui
