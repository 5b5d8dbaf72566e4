/*
 * Builds the tweens that animate UI components and rectangles. Two private templates do the work:
 * one hands a component's getter and setter to a property tween, the other drives a two-axis value
 * of a rectangle step by step. The public functions only choose the member pair, the target value
 * and, for rectangles, the axes.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"

namespace engine::tween {
namespace {

// `Getter` and `Setter` are deduced from the member pointers, so an overloaded member cannot be
// passed without a cast.
template <class Owner, class Getter, class Setter, class T>
Tween OfComponent(Owner* component, Getter get, Setter set, T to, float seconds) {
  return component ? Property(*component, get, set, to, seconds) : Tween();
}

/// Blends the axes for which `axes` is true, and leaves the others to whoever else moves them.
template <auto kGet, auto kSet>
Tween OfRectangle(ui::Rectangle* target, Vec2 to, glm::bvec2 axes, float seconds) {
  if (!target) return {};
  return Drive(&target->GetObject(), seconds,
               [rect = Ref(target), from = Vec2(), to, axes](float progress, bool isFirst) mutable {
                 if (!rect) return;
                 // Read anew at each step, because an axis that is masked out must be written back
                 // as it is now. That lets an X and a Y move run together.
                 const Vec2 current = std::invoke(kGet, *rect);
                 if (isFirst) from = current;
                 // At the end `to` is used as it is, free of rounding. For example, `from` (10,
                 // 0), `to` (50, 0), axes (true, false), progress 0.5 and a current value of (25,
                 // 7) write (30, 7).
                 std::invoke(kSet, *rect, glm::mix(current, progress == 1 ? to : Lerp(from, to, progress), axes));
               });
}

constexpr auto MoveRectangle = OfRectangle<&ui::Rectangle::AnchoredPosition, &ui::Rectangle::SetAnchoredPosition>;

}  // namespace

Tween Fade(ui::Graphic* graphic, float alpha, float seconds) {
  return OfComponent(graphic, &ui::Graphic::Alpha, &ui::Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(ui::CanvasGroup* group, float alpha, float seconds) {
  return OfComponent(group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(ui::Graphic* graphic, Color color, float seconds) {
  return OfComponent(graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, color, seconds);
}

Tween Fill(ui::Image* image, float amount, float seconds) {
  return OfComponent(image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, amount, seconds);
}

Tween Slide(ui::Slider* slider, float value, float seconds) {
  return OfComponent(slider, &ui::Slider::Value, &ui::Slider::SetValue, value, seconds);
}

Tween Scroll(ui::ScrollList* list, float normalizedPosition, float seconds) {
  return OfComponent(list, &ui::ScrollList::NormalizedPosition, &ui::ScrollList::SetNormalizedPosition,
                     normalizedPosition, seconds);
}

Tween Flex(ui::LayoutElement* element, Vec2 flexible, float seconds) {
  return OfComponent(element, &ui::LayoutElement::Flexible, &ui::LayoutElement::SetFlexible, flexible, seconds);
}

Tween AnchoredMove(ui::Rectangle* rect, Vec2 position, float seconds) {
  return MoveRectangle(rect, position, {true, true}, seconds);
}

Tween AnchoredMoveX(ui::Rectangle* rect, float x, float seconds) {
  // The 0 for y never reaches the rectangle, since the mask drops that axis.
  return MoveRectangle(rect, {x, 0}, {true, false}, seconds);
}

Tween AnchoredMoveY(ui::Rectangle* rect, float y, float seconds) {
  return MoveRectangle(rect, {0, y}, {false, true}, seconds);
}

Tween Resize(ui::Rectangle* rect, Vec2 size, float seconds) {
  return OfRectangle<&ui::Rectangle::Size, &ui::Rectangle::SetSize>(rect, size, {true, true}, seconds);
}

}  // namespace engine::tween
