/*
 * Collects the roots of changed layouts and runs them once a frame, between onBeforeLayout and
 * onAfterLayout. Invalidate climbs to the outermost connected layout and queues it; Flush takes
 * the queue in rounds; Run goes down from the root, first for widths and then for heights.
 * Measuring asks upwards from the content through ExtentOf, while Arrange hands sizes down. The
 * awaitsLayout flag of a rectangle keeps it from being queued twice.
 */
#include "engine/ui/layout/layout_system.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/world.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace engine::ui {
namespace {

/// Ends a flush in which handlers of `onResized` keep undoing each other's work. The rest waits for the next one.
constexpr int kMaxRounds = 16;

template <class T>
T* IfEnabled(const Ref<T>& component) {
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

// A rectangle belongs to its parent's run only while that layout is enabled and no enabled
// LayoutElement opts out; otherwise it is a root itself.
bool IsPlacedByParent(const Rectangle& rect) {
  if (!rect.Parent() || !IfEnabled(rect.Parent()->parts.layout)) return false;
  const LayoutElement* element = IfEnabled(rect.parts.layoutElement);
  return !element || !element->IsIgnored();
}

bool HasWork(const Rectangle& rect) {
  return IfEnabled(rect.parts.layout) || rect.FitsContent(kHorizontal) || rect.FitsContent(kVertical);
}

Rectangle& RootOf(Rectangle& rect) { return IsPlacedByParent(rect) ? RootOf(*rect.Parent()) : rect; }

}  // namespace

LayoutSystem::LayoutSystem() {
  World::On(Phase::kLayout).Subscribe(this, [this] {
    onBeforeLayout.Raise();
    Flush();
    onAfterLayout.Raise();
  });
}

void LayoutSystem::Invalidate(Rectangle& rect) {
  if (!rect.GetObject().IsActive()) return;
  Rectangle& root = RootOf(rect);
  // The flag is raised only for a root with something to do, and tells that it is queued or
  // running.
  if (HasWork(root) && !std::exchange(root.awaitsLayout, true)) World::System<LayoutSystem>().dueRoots.push_back(&root);
}

void LayoutSystem::Flush() {
  LayoutSystem& self = World::System<LayoutSystem>();
  // A handler that calls Flush during a flush returns at once; what it made due is picked up by
  // the loop already running.
  if (std::exchange(self.isFlushing, true)) return;
  for (int round = 0; round < kMaxRounds && !self.dueRoots.empty(); ++round) {
    // Roots that fall due during this round are appended behind `count` and wait for the next. The
    // loop goes by index because appending can move the list's storage.
    const std::size_t count = self.dueRoots.size();
    for (std::size_t i = 0; i < count; ++i) {
      Rectangle* root = self.dueRoots[i];
      // A lowered flag means that another run has covered this root since it was queued.
      if (!root || !std::exchange(root->awaitsLayout, false)) continue;
      // It may have been hidden, or moved into another layout, since it fell due.
      if (root->GetObject().IsActive()) Run(RootOf(*root));
    }
    self.dueRoots.erase(self.dueRoots.begin(), self.dueRoots.begin() + count);
  }
  self.isFlushing = false;
}

void LayoutSystem::RebuildFrom(Rectangle& rect) {
  // The outer layout goes first, since it sets the size that everything below has to fit into.
  Run(RootOf(rect));
  RunRootsBelow(rect);
}

void LayoutSystem::RunRootsBelow(const Rectangle& rect) {
  for (std::size_t i = 0; i < rect.GetObject().Children().size(); ++i) {
    const Object& object = *rect.GetObject().Children()[i];
    Rectangle* child = object.IsActiveSelf() ? Rectangle::Of(object) : nullptr;
    if (!child) continue;
    // Children placed by this rectangle's layout have already been run along with it; only the
    // others start runs of their own.
    if (!IsPlacedByParent(*child)) Run(*child);
    RunRootsBelow(*child);
  }
}

void LayoutSystem::Run(Rectangle& root) {
  // What the run itself resizes must not make it due again.
  root.awaitsLayout = true;
  // The whole tree gets its widths before any height is measured, since a height can depend on the
  // width, as with wrapped text.
  for (Axis axis : kAxes) {
    if (const auto content = root.FitsContent(axis) ? ExtentOf(root, axis) : std::nullopt) {
      // The root takes its content's size before arranging, so that the children are laid out in
      // the new room.
      root.FitTo(axis, content->preferred);
    }
    Arrange(root, axis);
  }
  root.awaitsLayout = false;
}

void LayoutSystem::Arrange(const Rectangle& rect, Axis axis) {
  LayoutGroup* layout = IfEnabled(rect.parts.layout);
  if (!layout) return;
  CollectItems(*layout);
  layout->Arrange(axis);
  // An item has its new size by now, which its own layout needs for its children.
  for (std::size_t i = 0; i < layout->items.size(); ++i) Arrange(*layout->items[i], axis);
}

void LayoutSystem::CollectItems(LayoutGroup& layout) {
  layout.items.clear();
  for (const Object* child : layout.GetObject().Children()) {
    Rectangle* rect = child->IsActiveSelf() ? Rectangle::Of(*child) : nullptr;
    if (rect && IsPlacedByParent(*rect)) layout.items.push_back(rect);
  }
}

std::optional<Extent> LayoutSystem::ExtentOf(const Rectangle& rect, Axis axis) {
  const float requested = rect.RequestedSize()[axis];
  // A requested size replaces the content's, and the wishes of a LayoutElement then go on top.
  // Content of min 50 and preferred 80 with wishes of min 70 and preferred 60 becomes 50 and 60,
  // then min 70, and at last preferred 70, as it may not be below the minimum.
  const std::optional<Extent> own = requested > 0 ? Extent{requested, requested} : ExtentOfContent(rect, axis);
  const LayoutElement* element = IfEnabled(rect.parts.layoutElement);
  if (!element) return own;
  const Extent wish{element->Min()[axis], element->Preferred()[axis], element->Flexible()[axis]};
  // Without any wish the result may stay empty, which a caller can tell from an extent of zero.
  if (wish.min <= 0 && wish.preferred <= 0 && wish.flexible <= 0) return own;

  Extent extent = own.value_or(Extent{});
  // This also resets the content's flexibility to 0; only a flexible wish brings it back.
  if (wish.preferred > 0) extent = {std::min(extent.min, wish.preferred), wish.preferred};
  if (wish.min > 0) extent.min = wish.min;
  if (wish.flexible > 0) extent.flexible = wish.flexible;
  extent.preferred = std::max(extent.preferred, extent.min);
  return extent;
}

std::optional<Extent> LayoutSystem::ExtentOfContent(const Rectangle& rect, Axis axis) {
  if (LayoutGroup* layout = IfEnabled(rect.parts.layout)) {
    CollectItems(*layout);
    const Extent items = layout->Measure(axis);
    const float padding = layout->Padding().Total()[axis];
    return Extent{items.min + padding, items.preferred + padding, items.flexible};
  }
  // A layout that is switched off keeps the room that its children stand in.
  if (rect.parts.layout) return Extent{rect.Size()[axis], rect.Size()[axis]};
  // The last enabled graphic that has an extent decides; the others are not added to it.
  for (const Ref<Graphic>& graphic : rect.parts.graphics | std::views::reverse) {
    if (const auto extent = IfEnabled(graphic) ? graphic->Measure(axis) : std::nullopt) return extent;
  }
  return std::nullopt;
}

}  // namespace engine::ui
