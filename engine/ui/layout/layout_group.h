#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rectangle.h"

namespace engine::ui {

/// What something asks for along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

/// Base of the components that place their object's active children. They run at the end of a frame in which something
/// changed: all widths first, then all heights. While one is disabled, its children stay where they are.
class LayoutGroup : public Element {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Insets Padding() const { return padding; }
  void SetPadding(Insets value);
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value);

 protected:
  /// The children to place, as of this run of the layout.
  const std::vector<Ref<Rectangle>>& Items() const { return items; }
  /// The length inside the padding.
  float Room(Axis axis) const;
  /// How far from the left or top edge content of that length starts, by padding and alignment.
  float AlignedStart(Axis axis, float length) const;

 private:
  friend class LayoutSystem;

  /// What the items need, without the padding.
  virtual Extent Measure(Axis axis) const = 0;
  /// Calls `Rectangle::Place` on each item.
  virtual void Arrange(Axis axis) = 0;

  void OnLoaded() override { GetRect().parts.layout = this; }
  void OnEnable() override { InvalidateLayout(); }
  void OnChildrenChanged() override { InvalidateLayout(); }

  Insets padding;
  Alignment alignment = Alignment::kCenter;
  std::vector<Ref<Rectangle>> items;
};

}  // namespace engine::ui
