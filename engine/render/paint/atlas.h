#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Picture;

/// Decides where sprites and glyphs lie in the one texture that they share, and rasterises them on first use.
class Atlas {
 public:
  /// Pixels that the texture has yet to receive, with their top left corner.
  struct Upload {
    Vec2i corner;
    Bitmap bitmap;
  };

  explicit Atlas(int side = 2048);

  /// In texture coordinates. Rows are stored top first, so the height is negative. Null is plain white.
  /// When there is no room the picture comes out transparent and `IsFull` turns true.
  Rect Locate(const Picture* picture, int level);

  bool IsFull() const { return isFull; }
  /// Forgets every picture, and takes a new size. What was located before must be painted again.
  void Reset(int side);
  int Side() const { return side; }

  /// The consumer clears the list.
  std::vector<Upload>& PendingUploads() { return uploads; }

 private:
  struct Shelf {
    int top, height, used;
  };

  Rect Insert(const Bitmap& bitmap);
  Shelf* FindShelf(Vec2i size);

  int side = 0;
  std::uint32_t edition = 0;
  bool isFull = false;
  std::vector<Shelf> shelves;
  std::vector<Upload> uploads;
  Rect white, transparent;
};

}  // namespace engine
