#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

enum class Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
inline EnumInfo DescribeEnum(Corner) { return {"Corner", {"top-left", "top-right", "bottom-left", "bottom-right"}}; }

/// Puts children into cells of one size.
class Grid : public LayoutGroup {
 public:
  static void Describe(Type<Grid>& type);

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value);
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value);
  /// 0 for as many as fit.
  int Columns() const { return columns; }
  void SetColumns(int value);

 protected:
  /// How far from the left or top edge the cells start. There are `available` columns or rows, and `used` are taken.
  virtual float StartOffset(Axis axis, int available, int used) const;
  /// The length of that many cells with the spacing between them.
  float LengthOf(Axis axis, int cells) const;

 private:
  Extent Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2i AvailableCells() const;
  Vec2i UsedCells() const;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;
  /// Counts only while `columns` is 0.
  int rows = 0;
  Corner startCorner = Corner::kTopLeft;
  Axis startAxis = kHorizontal;
};

}  // namespace engine::ui
