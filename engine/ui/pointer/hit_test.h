#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer/handlers.h"

namespace engine::ui {

class Rectangle;

/// The frontmost UI object that stops a press at a pixel; null if there is none. With `without`, as if the layers of
/// its tree were not there: what a press would reach beneath an overlay of its own.
Object* HitUi(Vec2 pixel, const Object* without = nullptr);
/// The object of the nearest collider that the main camera sees at a pixel, whatever UI is in front.
Object* HitWorld(Vec2 pixel);
/// The first of these two.
Object* Hit(Vec2 pixel, const Object* without = nullptr);

/// What stops a press anywhere on the screen at one moment: each rectangle that takes one, with what clips it, in the
/// order that a press asks them. Taken once, it answers as `HitUi` and `Hit` would for as long as nothing on the screen
/// moves, without walking every layer and asking every component again for each pixel: for inspection, which asks
/// of many pixels at once.
class PressMap {
 public:
  /// Of the screen as it is laid out now.
  PressMap();

  Object* HitUi(Vec2 pixel, const Object* without = nullptr) const;
  Object* Hit(Vec2 pixel, const Object* without = nullptr) const;

 private:
  struct Stop {
    const Rectangle* space;
    Rect area;  ///< In its space.
    const Rectangle* mask;
    Rect clip;  ///< In the mask's space.
    /// Round the area on the screen, where its space lies flat in the screen's; a pixel outside it is not covered.
    std::optional<Rect> onScreen;
  };
  struct Layer {
    const Object* root;
    std::vector<Stop> stops;  ///< The front one last, as a press finds the last that covers it.
  };
  std::vector<Layer> layers;  ///< The front one first: those of the screen, and then those of the main camera.
};

/// The component as a handler, if it is live and is one at this moment.
PointerHandler* AsPointerHandler(Component& component);
DragHandler* AsDragHandler(Component& component);
bool HandlesPresses(const Object& object);
bool HandlesDrags(const Object& object);

/// The first object from `touched` up that handles presses; null if there is none.
Object* FindPressHandler(Object* touched);

}  // namespace engine::ui
