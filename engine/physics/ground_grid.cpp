/*
 * Sorts copies of the boxes by cell with a counting sort: count the boxes of each cell, sum the
 * counts, then place the boxes.
 */
#include "engine/physics/ground_grid.h"

#include <numeric>

namespace engine {

void GroundGrid::Build(std::span<const Bounds> boxes) {
  while (std::size_t(side) * std::size_t(side) < 2 * boxes.size()) side *= 2;
  // One extra cell holds the oversize boxes and one more slot marks the end: side 4 gives 16 cells
  // and 18 slots.
  starts.assign(OversizeCell() + 2, 0);
  cellOfBox.resize(boxes.size());
  entries.resize(boxes.size());
  reach = 0;

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Vec3 center = boxes[i].Center(), size = boxes[i].Size();
    const float halfWidth = std::max(size.x, size.z) / 2;
    const bool fits = halfWidth <= cellSize;
    // Oversize boxes stay out of `reach`, which widens every search.
    if (fits) reach = std::max(reach, halfWidth);
    cellOfBox[i] = fits ? Wrap(Line(center.z)) * side + Wrap(Line(center.x)) : OversizeCell();
    ++starts[cellOfBox[i]];
  }

  // Each cell fills from its end backwards, which leaves its counter at its start.
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  for (auto i = std::uint32_t(boxes.size()); i-- > 0;) entries[--starts[cellOfBox[i]]] = {boxes[i], i};
}

}  // namespace engine
