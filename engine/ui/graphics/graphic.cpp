/*
 * Caches the geometry of a graphic and rebuilds it on request when it was invalidated or the
 * rectangle changed. The derived class supplies quads, which live mesh modifiers on the same
 * object then alter as triangles. On loading, the graphic enters its rectangle's list at the place
 * its type's order gives it.
 */
#include "engine/ui/graphics/graphic.h"

#include <algorithm>

#include "engine/ui/graphics/mesh_modifier.h"

namespace engine::ui {
namespace {

void SplitIntoTriangles(std::vector<PaintVertex>& vertices) {
  // Static to reuse its memory, so calls must not overlap. Eight vertices, two quads, become
  // twelve.
  static std::vector<PaintVertex> quads;
  quads = vertices;
  vertices.clear();
  for (std::size_t first = 0; first < quads.size(); first += 4) {
    for (int corner : {0, 1, 2, 2, 3, 0}) vertices.push_back(quads[first + corner]);
  }
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Element>();
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
  type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
  type.Field("blocksPointer", &Graphic::blocksPointer);
  type.Field("additive", &Graphic::additive);
  type.Operation("SetColor", &Graphic::SetColor);
  type.Operation("SetAlpha", &Graphic::SetAlpha);
}

Graphic::Mesh Graphic::GetMesh() {
  const Rect& rect = GetRect().LocalRect();
  if (isStale || rect != builtFor) {
    isStale = false;
    isTriangles = false;
    builtFor = rect;
    vertices.clear();
    BuildQuads(rect, vertices);
    ApplyModifiers();
  }
  // The span points into `vertices`, so it holds only until the next rebuild.
  return {vertices, isTriangles};
}

void Graphic::OnLoaded() {
  std::vector<Ref<Graphic>>& graphics = GetRect().parts.graphics;
  std::erase(graphics, nullptr);
  const auto isInFront = [this](const Graphic* other) { return other->GetType().order > GetType().order; };
  // Goes before the first graphic of a higher order; equal orders stay in the order of loading.
  graphics.insert(std::ranges::find_if(graphics, isInFront), this);
}

void Graphic::ApplyModifiers() {
  for (const auto& component : GetObject().Components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (!modifier || !modifier->IsLive()) continue;
    // Splits once, for the first live modifier; later ones get the triangles that the earlier ones
    // left.
    if (!std::exchange(isTriangles, true)) SplitIntoTriangles(vertices);
    modifier->ModifyMesh(vertices);
  }
}

}  // namespace engine::ui
