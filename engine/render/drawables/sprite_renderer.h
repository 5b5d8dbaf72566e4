#pragma once

#include "engine/core/math.h"
#include "engine/render/drawables/drawable.h"

namespace engine {

class Sprite;

/// An unlit picture in the world, centred on its object and lying in its xy plane: a glow, a marker, a decal.
class SpriteRenderer final : public Drawable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  bool HasPaint() const override { return color.a > 0; }
  void Paint(Painter& painter) const override;

  /// Null is plain colour.
  Ref<Sprite> sprite;
  Vec2 size{1, 1};
  Color color;
  /// Faces the camera, whatever the object's rotation.
  bool billboard = false;
  bool additive = false;
  bool onTop = false;
};

}  // namespace engine
