/*
 * Finds what can be pressed on the screen and passes it to the session as taps. Look fills the
 * lists of buttons and hands that the searches by name and the tutorial taps read, so it has to
 * run first, and again after a frame. Taps on buttons end in Tap(Object*), which holds the checks;
 * TapField goes to the session directly.
 */
#include "tools/drive/autoplay/finger.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rectangle.h"
#include "game/shell/ads/rv_ticket_button.h"

namespace drive {
namespace {

using engine::Object;
namespace ui = engine::ui;

/// As a share of the screen, from the bottom left.
constexpr engine::Vec2 kFieldPoint{0.5f, 0.72f};

bool IsDisabled(const Object& object) {
  // An object without a control counts as enabled, so things that are not buttons can be tapped
  // too.
  const auto* control = object.Get<ui::Control>();
  return control && !control->CanInteract();
}

}  // namespace

void Finger::Look() {
  buttons.clear();
  hands.clear();
  for (const auto& scene : engine::Scenes::All()) {
    scene->Root().Search(engine::Inactive::kSkip, [this](Object& object) {
      // Only objects with a rectangle are noted, which lets the methods below use a hand's
      // rectangle without a null check.
      if (!ui::Rectangle::Of(object)) return false;
      if (object.Tag() == "TutorialHand") hands.push_back(&object);
      if (object.Get<ui::Button>()) buttons.push_back(&object);
      return false;
    });
  }
}

Object* Finger::Find(std::string_view name) const {
  const auto found = std::ranges::find(buttons, name, &Object::Name);
  return found == buttons.end() ? nullptr : *found;
}

bool Finger::Tap(Object* object) {
  // Looks through the parents too, so a button nested inside a rewarded offer is refused as well.
  if (!object || IsDisabled(*object) || object->GetInParents<game::RVTicketButton>()) return false;
  const auto point = ui::FindTouchPoint(*object);
  if (point) session.Tap(*point);
  return point.has_value();
}

bool Finger::Tap(std::string_view name, bool (*accepts)(const Object&)) {
  // The tap is part of the condition: if the first button of that name is covered, the next one
  // gets its turn.
  return std::ranges::any_of(
      buttons, [&](Object* button) { return button->Name() == name && (!accepts || accepts(*button)) && Tap(button); });
}

bool Finger::TapAny(std::initializer_list<std::string_view> names) {
  // The order of the names is their priority, and the first successful tap ends the search.
  return std::ranges::any_of(names, [this](std::string_view name) { return Tap(name); });
}

bool Finger::TapWhereAsked() {
  return std::ranges::any_of(hands, [this](Object* hand) {
    const engine::Vec2 fingertip = ui::Rectangle::Of(*hand)->LocalToScreen({0, 0});
    Object* target = ui::PressTarget(fingertip);
    // The hand only picks the button; Tap then looks for a touch point of its own on it.
    return target && target->Get<ui::Button>() && Tap(target);
  });
}

bool Finger::TapField() {
  // Where a hand asks for a tap on the field, and otherwise where the field usually is.
  std::vector<engine::Vec2> points;
  for (Object* hand : hands) points.push_back(ui::Rectangle::Of(*hand)->LocalToScreen({0, 0}));
  // On a screen of 1000 by 2000 this is the point (500, 1440).
  points.push_back(kFieldPoint * engine::Screen::Size());
  return std::ranges::any_of(points, [this](engine::Vec2 point) {
    const Object* target = ui::PressTarget(point);
    // Anything else that would take the press, such as a popup over the field, rules the point
    // out.
    if (!target || target->Name() != "PlayArea") return false;
    session.Tap(point);
    return true;
  });
}

}  // namespace drive
