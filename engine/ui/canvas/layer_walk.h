#pragma once

#include <optional>

#include "engine/ui/canvas/canvas.h"

// The one walk over a tree of UI, so that drawing, pressing and inspection agree on what is there.
namespace engine::ui {

/// What the components of a rectangle and of all above it make of it.
struct Inherited {
  float alpha = 1;
  bool takesPointer = true;
  bool isGrey = false;
  /// The innermost button that is not at rest.
  const Button* sunkButton = nullptr;
  /// The innermost mask, and what all masks together leave, in its space.
  const Rectangle* mask = nullptr;
  Rect clip;

  /// Adds a rectangle's own components. False if nothing from there down can be seen.
  bool Enter(const Rectangle& rect);
};

/// What a layer starts with; nothing if it is hidden from above.
std::optional<Inherited> InheritedByLayer(const Canvas& layer);

template <class Visitor>
void WalkFrom(const Rectangle& rect, Inherited inherited, Visitor& visit) {
  if (!inherited.Enter(rect)) return;
  visit(rect, inherited);
  for (const Object* child : rect.GetObject().Children()) {
    const Rectangle* childRect = child->IsActive() ? Rectangle::Of(*child) : nullptr;
    if (!childRect) continue;
    if (const Canvas* canvas = childRect->parts.canvas; canvas && canvas->SortsOnItsOwn()) continue;
    WalkFrom(*childRect, inherited, visit);
  }
}

/// Calls `visit(const Rectangle&, const Inherited&)` on what is shown of a layer, from back to front.
template <class Visitor>
void WalkLayer(const Canvas& layer, Visitor visit) {
  if (const auto inherited = InheritedByLayer(layer)) WalkFrom(layer.GetRect(), *inherited, visit);
}

}  // namespace engine::ui
