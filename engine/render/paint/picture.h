#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Bitmap;

/// Something flat that can be painted: a sprite or a glyph. It enters the atlas when it is first drawn.
class Picture {
 public:
  /// Level n is 16 << n pixels along the longer side.
  static constexpr int kLevels = 7;

  virtual ~Picture() = default;

  /// A distance field is rasterised once and is sharp at any size.
  bool IsDistanceField() const { return isDistanceField; }

  /// The level at which to rasterise, for a drawing in which the whole picture would span `pixels`, on a surface
  /// with `pixelsPerUnit`.
  virtual int ChooseLevel(Vec2 pixels, float pixelsPerUnit) const = 0;
  /// With premultiplied alpha; a distance field is in the alpha channel.
  virtual Bitmap Rasterize(int level) const = 0;

 protected:
  explicit Picture(bool isDistanceField = false) : isDistanceField(isDistanceField) {}

 private:
  friend class Atlas;
  struct Placement {
    std::uint32_t atlasEdition = 0;
    Rect area;
  };
  mutable std::array<Placement, kLevels> placements;
  bool isDistanceField;
};

}  // namespace engine
