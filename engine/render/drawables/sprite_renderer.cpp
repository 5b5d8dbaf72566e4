/*
 * Draws one rectangle centred on the object's origin, placed by the object's world matrix or, for
 * a billboard, turned to the view.
 */
#include "engine/render/drawables/sprite_renderer.h"

#include "engine/render/assets/sprite.h"
#include "engine/render/paint/painter.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite).Optional();
  type.Field("size", &SpriteRenderer::size);
  type.Field("color", &SpriteRenderer::color);
  type.Field("billboard", &SpriteRenderer::billboard);
  type.Field("additive", &SpriteRenderer::additive);
  type.Field("onTop", &SpriteRenderer::onTop);
}

void SpriteRenderer::Paint(Painter& painter) const {
  Mat4 transform = GetObject().WorldMatrix();
  if (billboard) {
    // Columns 0 and 1 are the x and y axes and column 3 the position, which stays. The view's axes
    // carry no object scale, so it is multiplied back in. The painter needs a view here, and a
    // screen painter has none.
    transform[0] = Vec4(painter.GetView()->right * GetObject().Scale().x, 0);
    transform[1] = Vec4(painter.GetView()->up * GetObject().Scale().y, 0);
  }
  painter.SetState({.transform = transform, .additive = additive, .onTop = onTop});
  painter.AddRect({-size.x / 2, -size.y / 2, size.x, size.y}, sprite.Get(), color);
}

}  // namespace engine
