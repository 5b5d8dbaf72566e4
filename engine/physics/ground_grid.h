#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// The broad phase: finds the boxes that overlap a given one without looking at all of them.
///
/// Each box is filed under the ground cell of its centre. The cells wrap round at the edges, so the world needs no
/// limits. Boxes too large for a cell are few, and every search checks them.
class GroundGrid {
 public:
  explicit GroundGrid(float cellSize) : cellSize(cellSize) {}

  /// Replaces the contents. Allocates only when there are more boxes than ever before.
  void Build(std::span<const Bounds> boxes);

  /// Calls `visit` once with the index of each box that overlaps `area`.
  template <class Visitor>
  void ForEachOverlapping(const Bounds& area, Visitor visit) const {
    const auto visitCells = [&](int first, int last) {
      for (std::uint32_t i = starts[first]; i < starts[last + 1]; ++i) {
        if (entries[i].box.Overlaps(area)) visit(entries[i].index);
      }
    };
    const Range columns = Cover(area.min.x, area.max.x), rows = Cover(area.min.z, area.max.z);
    for (int row = rows.first; row <= rows.last; ++row) {
      const int rowStart = Wrap(row) * side;
      visitCells(rowStart + columns.first, rowStart + std::min(columns.last, side - 1));
      if (columns.last >= side) visitCells(rowStart, rowStart + Wrap(columns.last));
    }
    visitCells(OversizeCell(), OversizeCell());
  }

 private:
  struct Entry {
    Bounds box;
    std::uint32_t index;
  };
  struct Range {
    int first;  ///< Wrapped.
    int last;   ///< Less than `side` after `first`.
  };

  int Line(float coordinate) const {
    constexpr float kLimit = 1e8f;
    const float line = coordinate / cellSize;
    return std::abs(line) < kLimit ? int(std::floor(line)) : line > 0 ? int(kLimit) : -int(kLimit);
  }
  int Wrap(int line) const { return line & (side - 1); }
  int OversizeCell() const { return side * side; }
  Range Cover(float min, float max) const {
    const int first = Line(min - reach);
    return {Wrap(first), Wrap(first) + std::clamp(Line(max + reach) - first, 0, side - 1)};
  }

  float cellSize;
  int side = 1;                                ///< Cells along each axis, a power of two.
  float reach = 0;                             ///< How far a filed box extends from its centre at most.
  std::vector<Entry> entries;                  ///< Sorted by cell.
  std::vector<std::uint32_t> starts{0, 0, 0};  ///< The first entry of each cell, and the end of the last.
  std::vector<int> cellOfBox;
};

}  // namespace engine
