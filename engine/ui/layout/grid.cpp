/*
 * Places children in equal cells, line after line. AvailableCells tells how many columns and rows
 * there is room for, UsedCells how many of them the items take, and Arrange turns each item's
 * index into a cell and then a position. Without fixed columns or rows the count depends on the
 * current size, so widths have to be settled before heights.
 */
#include "engine/ui/layout/grid.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kMaxCells = 10000;

// Example: 7 items in lines of 3 give (7 + 2) / 3 = 3 lines. The divisor must be positive.
int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void Grid::Describe(Type<Grid>& type) {
  type.Base<LayoutGroup>();
  type.Property("cellSize", &Grid::CellSize, &Grid::SetCellSize);
  type.Property("spacing", &Grid::Spacing, &Grid::SetSpacing);
  type.Property("columns", &Grid::Columns, &Grid::SetColumns);
  type.Field("rows", &Grid::rows);
  type.Field("startCorner", &Grid::startCorner);
  type.Field("startAxis", &Grid::startAxis);
}

void Grid::SetCellSize(Vec2 value) {
  cellSize = value;
  InvalidateLayout();
}

void Grid::SetSpacing(Vec2 value) {
  spacing = value;
  InvalidateLayout();
}

void Grid::SetColumns(int value) {
  columns = value;
  InvalidateLayout();
}

float Grid::StartOffset(Axis axis, int, int used) const { return AlignedStart(axis, LengthOf(axis, used)); }

float Grid::LengthOf(Axis axis, int cells) const {
  // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 3 * 110 - 10 =
  // 320.
  return cells > 0 ? float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

Extent Grid::Measure(Axis axis) const {
  const int count = int(Items().size());
  if (axis == kHorizontal && columns <= 0 && rows <= 0) {
    // With a free column count the grid can shrink to one column and prefers a nearly square
    // shape: 10 items ask for 4 columns.
    return {LengthOf(axis, 1), LengthOf(axis, int(std::ceil(std::sqrt(count)))), 1};
  }
  const int across = AvailableCells().x;
  const int down = columns <= 0 && rows > 0 ? rows : DivideRoundingUp(count, across);
  const float length = LengthOf(axis, axis == kHorizontal ? across : down);
  return {length, length};
}

void Grid::Arrange(Axis axis) {
  const Vec2i available = AvailableCells(), used = UsedCells();
  const Vec2 start{StartOffset(kHorizontal, available.x, used.x), StartOffset(kVertical, available.y, used.y)};
  for (int i = 0; i < int(Items().size()); ++i) {
    // With 3 used cells a line, item 5 lands in column 2, row 1 when lines run across, and in
    // column 1, row 2 when they run down.
    Vec2i cell = startAxis == kHorizontal ? Vec2i(i % used.x, i / used.x) : Vec2i(i / used.y, i % used.y);
    // Mirrors within the used cells and not the available ones, so the block of cells stays where
    // StartOffset put it.
    if (startCorner == Corner::kTopRight || startCorner == Corner::kBottomRight) cell.x = used.x - 1 - cell.x;
    if (startCorner == Corner::kBottomLeft || startCorner == Corner::kBottomRight) cell.y = used.y - 1 - cell.y;
    const Vec2 corner = start + Vec2(cell) * (cellSize + spacing);
    // A child's column can depend on the height, which only the second pass knows.
    Items()[i]->Place(kHorizontal, corner.x, cellSize.x);
    if (axis == kVertical) Items()[i]->Place(kVertical, corner.y, cellSize.y);
  }
}

Vec2i Grid::AvailableCells() const {
  // Counting at least one item keeps every result at 1 or more, which the divisions in Arrange and
  // UsedCells rely on.
  const int count = std::max(int(Items().size()), 1);
  if (columns > 0) return {columns, DivideRoundingUp(count, columns)};
  if (rows > 0) return {DivideRoundingUp(count, rows), rows};
  const auto fitting = [this](Axis axis) {
    const float step = std::max(cellSize[axis] + spacing[axis], 0.001f);
    // The added spacing makes up for the last cell having no gap: a room of 320 fits (320 + 10) /
    // 110 = 3 cells. The small extra keeps rounding from losing the last one, and the clamp comes
    // before the conversion so that the number fits an int.
    return int(std::clamp((Room(axis) + spacing[axis] + 0.001f) / step, 1.0f, kMaxCells));
  };
  return {fitting(kHorizontal), fitting(kVertical)};
}

Vec2i Grid::UsedCells() const {
  const int count = std::max(int(Items().size()), 1);
  // A line is never longer than the item count, so that 2 items in a room for 5 are aligned as a
  // block of 2.
  const int perLine = std::min(AvailableCells()[startAxis], count);
  const int lines = DivideRoundingUp(count, perLine);
  return startAxis == kHorizontal ? Vec2i(perLine, lines) : Vec2i(lines, perLine);
}

}  // namespace engine::ui
