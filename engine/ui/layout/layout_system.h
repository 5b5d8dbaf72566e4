#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

/// The world's system that runs the layouts in which something has changed, at the end of the frame.
///
/// Layouts that lie directly in one another run together, from the outermost one: their root.
class LayoutSystem final : public Tracked {
 public:
  LayoutSystem();

  /// The rectangle's size, wishes or children have changed. Costs next to nothing where no layout cares.
  static void Invalidate(Rectangle& rect);
  /// Runs what is due now.
  static void Flush();
  /// Runs the layout that the rectangle is a part of and all below it, due or not, shown or not.
  static void RebuildFrom(Rectangle& rect);

  /// What a rectangle asks of its layout; nothing if it has no wish. A height holds for the width that it has now.
  static std::optional<Extent> ExtentOf(const Rectangle& rect, Axis axis);

  /// Round the run at the end of each frame.
  Event<> onBeforeLayout;
  Event<> onAfterLayout;

 private:
  static std::optional<Extent> ExtentOfContent(const Rectangle& rect, Axis axis);
  static void CollectItems(LayoutGroup& layout);
  static void Run(Rectangle& root);
  static void Arrange(const Rectangle& rect, Axis axis);
  static void RunRootsBelow(const Rectangle& rect);

  std::vector<Ref<Rectangle>> dueRoots;
  bool isFlushing = false;
};

}  // namespace engine::ui
