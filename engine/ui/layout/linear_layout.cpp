/*
 * Lines children up along `direction`, sharing out the room by their extents, and sizes each one
 * separately across it. Measure and ArrangeAlong both go through ExtentAlong, so that what is
 * asked for and what is handed out agree.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

#include "engine/ui/layout/layout_system.h"

namespace engine::ui {

void LinearLayout::Describe(Type<LinearLayout>& type) {
  type.Base<LayoutGroup>();
  type.Property("spacing", &LinearLayout::Spacing, &LinearLayout::SetSpacing);
  type.Field("stretch", &LinearLayout::stretch);
  type.Field("equal", &LinearLayout::equal);
}

void LinearLayout::SetSpacing(float value) {
  if (std::exchange(spacing, value) != value) InvalidateLayout();
}

Extent LinearLayout::Measure(Axis axis) const {
  Extent sum, largest;
  for (const Rectangle* item : Items()) {
    const Extent extent =
        axis == direction ? ExtentAlong(*item) : LayoutSystem::ExtentOf(*item, axis).value_or(Extent{});
    // Lengths add up along the direction, while across it the largest item decides.
    sum = {sum.min + extent.min, sum.preferred + extent.preferred, sum.flexible + extent.flexible};
    largest = {std::max(largest.min, extent.min), std::max(largest.preferred, extent.preferred),
               std::max(largest.flexible, extent.flexible)};
  }
  if (axis != direction) return largest;
  // Equal items must all hold the largest one, and together they take any room left over.
  if (equal) sum = {largest.min * Items().size(), largest.preferred * Items().size(), 1};
  return {sum.min + Gaps(), sum.preferred + Gaps(), sum.flexible};
}

void LinearLayout::Arrange(Axis axis) {
  if (axis == direction) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

float LinearLayout::Gaps() const { return Items().empty() ? 0 : spacing * float(Items().size() - 1); }

Extent LinearLayout::ExtentAlong(const Rectangle& item) const {
  // An item that asks for nothing gets a share of the spare room instead of vanishing at length 0.
  return LayoutSystem::ExtentOf(item, direction).value_or(Extent{.flexible = 1});
}

void LinearLayout::ArrangeAlong() {
  const Extent total = Measure(direction);
  const float room = Room(direction);
  // Tells how far all items grow from minimum to preferred: totals of 200 and 300 in a room of 250
  // give 0.5. The test avoids dividing by zero when both are the same.
  const float grown = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
  // Room beyond the preferred total goes to flexible items by weight: a spare 100 with a total
  // weight of 2 gives 50 to an item of weight 1.
  const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

  // Equal items fill the whole room, so alignment has no effect on them.
  float start = AlignedStart(direction, equal ? room : Lerp(total.min, total.preferred, grown) + spare);
  for (std::size_t i = 0; i < Items().size(); ++i) {
    const Extent extent = ExtentAlong(*Items()[i]);
    const float share = spare > 0 ? spare * extent.flexible / total.flexible : 0;
    // For equal items, a room of 320 with two gaps of 10 leaves 100 for each of 3.
    const float length = equal ? (room - Gaps()) / Items().size() : Lerp(extent.min, extent.preferred, grown) + share;
    Items()[i]->Place(direction, start, length);
    start += length + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = Room(axis);
  for (std::size_t i = 0; i < Items().size(); ++i) {
    const std::optional<Extent> extent = stretch ? std::nullopt : LayoutSystem::ExtentOf(*Items()[i], axis);
    const float length =
        extent ? std::max(extent->min, extent->flexible > 0 ? room : std::min(room, extent->preferred)) : room;
    Items()[i]->Place(axis, AlignedStart(axis, length), length);
  }
}

}  // namespace engine::ui
