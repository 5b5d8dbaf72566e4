/*
 * Builds a shadow or outline by multiplying the mesh: each pass turns one range of vertices into a
 * tinted, shifted copy and appends the untouched vertices at the end. The next pass works on that
 * appended range, so the untouched graphic ends up last and is drawn over its copies.
 */
#include "sdk/core/effects/pelko_outline.h"

namespace sdk {

void PelkoOutline::Describe(engine::Type<PelkoOutline>& type) {
  type.Base<DropShadow>();
  type.Field("outlineMode", &PelkoOutline::outlineMode);
  type.Field("offset", &PelkoOutline::offset);
}

void PelkoOutline::ModifyMesh(std::vector<engine::PaintVertex>& triangles) {
  static const engine::Vec2 kDirections[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const std::size_t copies = outlineMode == OutlineMode::Shadow ? 1 : outlineMode == OutlineMode::OutlineLowRes ? 4 : 8;
  const std::size_t count = triangles.size();
  // One allocation serves all passes: 6 vertices with 8 copies end as 54.
  triangles.reserve((copies + 1) * count);
  for (std::size_t copy = 0; copy < copies; ++copy) {
    const engine::Vec2 shift = kDirections[copy] * Distance();
    CustomApplyShadowZeroAlloc(triangles, engine::Color32::From(GetColor()), copy * count, (copy + 1) * count, shift.x,
                               shift.y);
  }
}

void PelkoOutline::CustomApplyShadowZeroAlloc(std::vector<engine::PaintVertex>& vertices, engine::Color32 tint,
                                              std::size_t start, std::size_t end, float x, float y) const {
  for (std::size_t i = start; i < end; ++i) {
    vertices.push_back(vertices[i]);
    engine::PaintVertex& vertex = vertices[i];
    // Must be read before the colour is overwritten below; 128 on 128 gives 64.
    const int alpha = UsesGraphicAlpha() ? tint.a * vertex.color.a / 255 : tint.a;
    vertex.position += engine::Vec3(offset.x + x, offset.y + y, 0);
    vertex.color = vertex.outlineColor = tint;
    vertex.color.a = static_cast<std::uint8_t>(alpha);
    vertex.outlineColor.a = 255;
  }
}

}  // namespace sdk
