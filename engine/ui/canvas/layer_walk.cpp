/*
 * Gathers what a rectangle inherits, from the outermost ancestor inwards, and stops as soon as
 * something hides it. `InheritedByLayer` prepares the start of a layer, from which the walk calls
 * `Enter` on a copy for each rectangle.
 */
#include "engine/ui/canvas/layer_walk.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/controls/button.h"

namespace engine::ui {
namespace {

bool EnterFromTop(const Rectangle* rect, Inherited& inherited) {
  if (!rect) return true;
  if (!EnterFromTop(rect->Parent(), inherited) || !inherited.Enter(*rect)) return false;
  // A layer leaves the masks above it; `clip` has no meaning while `mask` is null.
  inherited.mask = nullptr;
  return true;
}

}  // namespace

bool Inherited::Enter(const Rectangle& rect) {
  const Object& object = rect.GetObject();
  if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return false;

  const Rectangle::Parts& parts = rect.parts;
  if (const Canvas* canvas = parts.canvas) {
    if (!canvas->IsEnabled()) return false;
    takesPointer &= canvas->ReceivesInput();
  }
  if (const CanvasGroup* group = parts.group; group && group->IsEnabled()) {
    alpha *= group->Alpha();
    takesPointer &= group->BlocksPointer();
  }
  if (const Button* button = parts.button; button && button->IsEnabled()) {
    isGrey |= button->IsGrey();
    if (button->Depth() > 0) sunkButton = button;
  }
  if (parts.mask && parts.mask->IsEnabled()) {
    const auto fromOuterMask = [&](Vec2 point) { return Vec2(object.ToLocal(mask->GetObject().ToWorld({point, 0}))); };
    // Must come before `mask` changes, since the mapping starts in the outer mask's space. If this
    // rectangle spans 0 to 50 and the outer clip maps to -80 to 20, then 0 to 20 is left.
    clip = mask ? Intersect(rect.LocalRect(), MapBounds(clip, fromOuterMask)) : rect.LocalRect();
    mask = &rect;
    if (IsEmpty(clip)) return false;
  }
  return alpha > 0;
}

std::optional<Inherited> InheritedByLayer(const Canvas& layer) {
  Inherited inherited;
  // Starts at the parent, because the walk enters the layer itself; entering it twice would turn
  // an alpha of 0.5 into 0.25.
  return EnterFromTop(layer.GetRect().Parent(), inherited) ? std::optional(inherited) : std::nullopt;
}

}  // namespace engine::ui
