/*
 * Packs bitmaps on shelves, which are strips of fixed height stacked from the texture's top.
 * Locate answers from the placement that the picture itself remembers; only if that has another
 * edition does it rasterise the level and have Insert queue the pixels for upload. Reset makes all
 * placements stale at once by taking a new edition.
 */
#include "engine/render/paint/atlas.h"

#include <algorithm>

#include "engine/render/paint/picture.h"

namespace engine {
namespace {

/// Repeats the edge pixels outwards, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
  const Vec2i size = bitmap.Size();
  Bitmap bordered(size + 2);
  for (int y = 0; y < size.y + 2; ++y) {
    for (int x = 0; x < size.x + 2; ++x) {
      bordered.At(x, y) = bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
    }
  }
  return bordered;
}

}  // namespace

Atlas::Atlas(int side) { Reset(side); }

void Atlas::Reset(int newSide) {
  // Shared by all atlases, so that a placement made in one does not pass for another's. Counting
  // starts at 1, as 0 marks a placement never filled.
  static std::uint32_t lastEdition = 0;
  edition = ++lastEdition;
  side = newSide;
  isFull = false;
  shelves.clear();
  uploads.clear();
  const auto solid = [this](Color32 color) {
    const Vec2 center = Insert(Bitmap({1, 1}, color)).Center();
    return Rect{center.x, center.y, 0, 0};
  };
  white = solid({255, 255, 255, 255});
  transparent = solid({0, 0, 0, 0});
}

Rect Atlas::Locate(const Picture* picture, int level) {
  if (!picture) return white;
  Picture::Placement& placement = picture->placements[level];
  // A picture refused for lack of room is remembered too, and stays transparent until the next
  // Reset.
  if (placement.atlasEdition != edition)
    placement = {edition, isFull ? transparent : Insert(picture->Rasterize(level))};
  return placement.area;
}

Rect Atlas::Insert(const Bitmap& bitmap) {
  const Vec2i size = bitmap.Size();
  Shelf* shelf = FindShelf(size + 2);
  if (!shelf) {
    isFull = true;
    return transparent;
  }
  const Vec2i corner(shelf->used, shelf->top);
  shelf->used += size.x + 2;
  uploads.push_back({corner, WithBorder(bitmap)});
  const float texel = 1 / float(side);
  return {float(corner.x + 1) * texel, float(corner.y + 1 + size.y) * texel, float(size.x) * texel,
          float(-size.y) * texel};
}

Atlas::Shelf* Atlas::FindShelf(Vec2i size) {
  // Rounds up to a multiple of 8: 18 rows take a new shelf of 24, or join one of up to 36.
  const int height = (size.y + 7) / 8 * 8;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= side) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > side || size.x > side) return nullptr;
  return &shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
