#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}
namespace engine::ui {
class PressMap;
}

// What a player can see and touch at this moment, for tools and tests. It needs no GPU.
// Points and rectangles are screen pixels from the bottom left.
namespace engine::ui {

struct VisibleText {
  Object* object;
  std::string text;  ///< Without markup.
  Rect rect;
};

struct TouchableControl {
  Object* object;
  std::string label;  ///< Its visible texts, joined by blanks.
  Rect rect;
  Vec2 point;  ///< Where a press reaches it.
  bool enabled;
};

/// From back to front, without those that are blank, transparent, masked away or off the screen.
std::vector<VisibleText> VisibleTexts();

/// Every object with a pointer or drag handler that a press can reach, in the UI and in the world.
std::vector<TouchableControl> TouchableControls();

/// Every active object with a pointer or drag handler, reachable or not, in the order of `TouchableControls`.
std::vector<Object*> Controls();

/// The object that would handle a press there; without a handler, the one that would stop it; otherwise null.
Object* PressTarget(Vec2 pixel);

/// The part of the screen that an object's rectangle or colliders take; nothing if it is hidden or has neither.
std::optional<Rect> ScreenBounds(Object& object);

/// A point near its middle where a press reaches the object, or the control that it is a part of.
/// Nothing if it is hidden or covered.
std::optional<Vec2> FindTouchPoint(Object& object);
/// The same, of the screen that `presses` was taken of, for one who asks it of many objects at once.
std::optional<Vec2> FindTouchPoint(Object& object, const PressMap& presses);

/// Whether a press at a pixel reaches the object, or the control that it is a part of, as if the layers of the tree of
/// `without` were not there: what a press would reach beneath an overlay of its own.
bool ReachesAt(Object& object, Vec2 pixel, const Object* without, const PressMap& presses);

}  // namespace engine::ui
