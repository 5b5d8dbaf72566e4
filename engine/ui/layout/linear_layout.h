#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

/// Puts children one after another. Each gets what its `LayoutElement` asks for, or else its own size, or else that of
/// its content; one that asks for nothing shares the room that is left.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayout>& type);

  float Spacing() const { return spacing; }
  void SetSpacing(float value);

 protected:
  explicit LinearLayout(Axis direction) : direction(direction) {}

 private:
  Extent Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  float Gaps() const;
  Extent ExtentAlong(const Rectangle& item) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  float spacing = 0;
  /// Every child is as long as the layout across its direction.
  bool stretch = false;
  /// The children share the length equally, whatever they ask for.
  bool equal = false;
};

/// From left to right.
class Row final : public LinearLayout {
 public:
  Row() : LinearLayout(kHorizontal) {}
};

/// From top to bottom.
class Column final : public LinearLayout {
 public:
  Column() : LinearLayout(kVertical) {}
};

}  // namespace engine::ui
