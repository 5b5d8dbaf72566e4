/*
 * Reads the state of the UI as a player would meet it, and finds places to press by trying them.
 * Texts come from walking the canvas layers with the mask that each one inherits. Touch points
 * come from probing a PressMap inside an object's area on the screen, and Reaches decides whether
 * what was hit counts as that object. Canvases are settled before texts, bounds or press targets
 * are read, so a PressMap handed in from outside should be taken after that too.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/layer_walk.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/text/text.h"

namespace engine::ui {
namespace {

/// Where to try a press, as fractions of the width and the height.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

Rect WholeScreen() { return {0, 0, Screen::Width(), Screen::Height()}; }

Rect ToScreen(const Rectangle& space, const Rect& area) {
  return MapBounds(area, [&](Vec2 point) { return space.LocalToScreen(point); });
}

Rect Enclose(const std::optional<Rect>& a, const Rect& b) {
  return a ? RectBetween(glm::min(a->Min(), b.Min()), glm::max(a->Max(), b.Max())) : b;
}

CanvasSystem& SettledCanvases() {
  CanvasSystem& canvases = World::System<CanvasSystem>();
  canvases.Settle();
  return canvases;
}

// The clipped area only decides whether the text counts as visible. The rectangle reported is the
// whole one, so it can reach past the mask or the screen.
void AddTexts(const Rectangle& rect, const Inherited& inherited, std::vector<VisibleText>& texts) {
  Text* text = rect.GetObject().Get<Text>();
  if (!text || !text->IsLive() || text->Alpha() <= 0) return;
  const Rect bounds = ToScreen(rect, text->ShownBounds());
  Rect shown = Intersect(bounds, WholeScreen());
  if (inherited.mask) shown = Intersect(shown, ToScreen(*inherited.mask, inherited.clip));
  const std::string plain = text->PlainText();
  if (!IsEmpty(shown) && !IsBlank(plain)) texts.push_back({&rect.GetObject(), std::string(Trim(plain)), bounds});
}

bool IsControl(const Object& object) { return HandlesPresses(object) || HandlesDrags(object); }

// Climbs from the touched object to the nearest control, itself included, and gives null once it
// has passed the top.
Object* FindControl(Object* touched) {
  return !touched || IsControl(*touched) ? touched : FindControl(touched->Parent());
}

/// Whether a press on `touched` counts as one on `object`.
bool Reaches(Object* touched, Object& object) {
  // An object that handles presses must be the very handler that the press finds, so a button
  // nested in it keeps its own presses. An object without a press handler, such as one that only
  // takes drags, is reached through anything inside it, or through whatever shares its press
  // handler, as a label does with its button. Two missing handlers do not count as shared.
  if (!touched) return false;
  if (HandlesPresses(object)) return FindPressHandler(touched) == &object;
  if (touched->IsWithin(object)) return true;
  const Object* handler = FindPressHandler(touched);
  return handler && handler == FindPressHandler(&object);
}

// A text belongs to the nearest control above it alone: the caption of a button in a draggable
// list goes to the button and not to the list.
std::string LabelOf(const Object& control, const std::vector<VisibleText>& texts) {
  std::vector<std::string_view> own;
  for (const VisibleText& text : texts) {
    if (FindControl(text.object) == &control) own.push_back(text.text);
  }
  return Join(own, " ");
}

/// The part of the screen where a press on the object is looked for.
Rect TouchArea(Object& object) { return Intersect(ScreenBounds(object).value_or(Rect{}), WholeScreen()); }

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  const auto add = [&](const Rectangle& rect, const Inherited& inherited) { AddTexts(rect, inherited, texts); };
  // The layers of the main camera come first because the screen layers lie in front of them.
  CanvasSystem& canvases = SettledCanvases();
  for (const Canvas* layer : canvases.MainCameraLayers()) WalkLayer(*layer, add);
  for (const Canvas* layer : canvases.ScreenLayers()) WalkLayer(*layer, add);
  return texts;
}

std::vector<TouchableControl> TouchableControls() {
  const std::vector<VisibleText> texts = VisibleTexts();
  // Taken once for all controls, and after VisibleTexts, which has settled the canvases.
  const PressMap presses;
  std::vector<TouchableControl> controls;
  for (Object* object : Controls()) {
    if (const auto point = FindTouchPoint(*object, presses)) {
      const Control* control = object->Get<Control>();
      // A touch point is only found in an area that is not empty, so ScreenBounds has a value
      // here. An object without a Control counts as enabled.
      controls.push_back(
          {object, LabelOf(*object, texts), *ScreenBounds(*object), *point, !control || control->CanInteract()});
    }
  }
  return controls;
}

std::vector<Object*> Controls() {
  std::vector<Object*> controls;
  for (const auto& scene : Scenes::All()) {
    scene->Root().Search(Inactive::kSkip, [&](Object& object) {
      if (IsControl(object)) controls.push_back(&object);
      // False lets the search go on, so controls inside other controls are listed too.
      return false;
    });
  }
  return controls;
}

Object* PressTarget(Vec2 pixel) {
  SettledCanvases();
  Object* touched = Hit(pixel);
  Object* handler = FindPressHandler(touched);
  return handler ? handler : touched;
}

std::optional<Rect> ScreenBounds(Object& object) {
  if (!object.IsActive()) return std::nullopt;
  SettledCanvases();
  // A rectangle takes precedence; colliders are only looked at without one.
  if (const Rectangle* rect = Rectangle::Of(object)) return rect->ScreenRect();

  std::optional<Rect> bounds;
  for (const Collider* collider : object.GetAllInChildren<Collider>()) {
    if (!collider->IsLive()) continue;
    const Bounds box = collider->GetBounds();
    // Both the near and the far face of the box are projected, since under perspective either can
    // reach further out on the screen.
    for (float z : {box.min.z, box.max.z}) {
      const Rect face = RectBetween(box.min, box.max);
      bounds = Enclose(bounds, MapBounds(face, [z](Vec2 point) { return WorldToScreen({point, z}); }));
    }
  }
  return bounds;
}

std::optional<Vec2> FindTouchPoint(Object& object) {
  // The area is checked first to spare a hidden object the cost of a PressMap. The check also
  // settles the canvases before the map is taken.
  return IsEmpty(TouchArea(object)) ? std::nullopt : FindTouchPoint(object, PressMap());
}

std::optional<Vec2> FindTouchPoint(Object& object, const PressMap& presses) {
  const Rect area = TouchArea(object);
  if (IsEmpty(area)) return std::nullopt;
  // Tries up to 25 points, row by row from the middle one. In an area at (100, 200) of 200 by 100
  // these are (200, 250), (160, 250), (240, 250) and so on; the first that reaches the object
  // wins.
  for (float y : kProbes) {
    for (float x : kProbes) {
      const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
      if (Reaches(presses.Hit(point), object)) return point;
    }
  }
  return std::nullopt;
}

bool ReachesAt(Object& object, Vec2 pixel, const Object* without, const PressMap& presses) {
  return Reaches(presses.Hit(pixel, without), object);
}

}  // namespace engine::ui
