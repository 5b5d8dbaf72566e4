/*
 * Holds the padding and alignment that the concrete layouts share, and turns them into the room
 * and the starting point for their content.
 */
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Element>();
  type.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
  type.Property("align", &LayoutGroup::GetAlignment, &LayoutGroup::SetAlignment);
}

void LayoutGroup::SetPadding(Insets value) {
  padding = value;
  InvalidateLayout();
}

void LayoutGroup::SetAlignment(Alignment value) {
  alignment = value;
  InvalidateLayout();
}

float LayoutGroup::Room(Axis axis) const { return GetRect().Size()[axis] - padding.Total()[axis]; }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  const Vec2 fraction = ToFraction(alignment);
  const float spare = Room(axis) - length;
  // The vertical fraction counts from the bottom, the result from the top. With a room of 300, a
  // length of 100 and a fraction of 0.5, content starts 100 past the padding. Content longer than
  // the room gives a negative start offset.
  return axis == kHorizontal ? padding.left + spare * fraction.x : padding.top + spare * (1 - fraction.y);
}

}  // namespace engine::ui
