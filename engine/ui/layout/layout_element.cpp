/*
 * Stores the wishes that LayoutSystem::ExtentOf later merges with the content's own extent, and
 * makes the layout due only when a value really changes.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/layout/layout_system.h"

namespace engine::ui {

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Base<Element>();
  type.Property("min", &LayoutElement::Min, &LayoutElement::SetMin);
  type.Property("preferred", &LayoutElement::Preferred, &LayoutElement::SetPreferred);
  type.Property("flexible", &LayoutElement::Flexible, &LayoutElement::SetFlexible);
  type.Property("ignore", &LayoutElement::IsIgnored, &LayoutElement::SetIgnored);
}

void LayoutElement::SetIgnored(bool value) {
  if (std::exchange(ignored, value) != value) InvalidateParent();
}

void LayoutElement::Change(Vec2& wish, Vec2 value) {
  if (std::exchange(wish, value) != value) InvalidateLayout();
}

void LayoutElement::InvalidateParent() const {
  InvalidateLayout();
  // An ignored child counts as a root of its own, so invalidating it would not reach the parent,
  // which has to close or reopen the gap.
  if (Rectangle* parent = GetRect().Parent()) LayoutSystem::Invalidate(*parent);
}

}  // namespace engine::ui
