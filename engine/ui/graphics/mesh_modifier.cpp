/*
 * Changing the shadow's colour or distance asks the object's graphics to rebuild their meshes, and
 * during such a rebuild ModifyMesh doubles the vertex list to put the shadow in.
 */
#include "engine/ui/graphics/mesh_modifier.h"

#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

void MeshModifier::InvalidateMeshes() const {
  for (Graphic* graphic : GetRect().parts.graphics) {
    if (graphic) graphic->InvalidateMesh();
  }
}

void DropShadow::Describe(Type<DropShadow>& type) {
  type.Base<Element>();
  type.Property("color", &DropShadow::GetColor, &DropShadow::SetColor);
  type.Property("distance", &DropShadow::Distance, &DropShadow::SetDistance);
  type.Field("useGraphicAlpha", &DropShadow::useGraphicAlpha);
}

void DropShadow::SetColor(Color value) {
  color = value;
  InvalidateMeshes();
}

void DropShadow::SetDistance(Vec2 value) {
  distance = value;
  InvalidateMeshes();
}

void DropShadow::ModifyMesh(std::vector<PaintVertex>& triangles) {
  // The shadow takes the front half because the list is drawn from first to last: 6 vertices
  // become 12, with the shadow in 0 to 5 and the graphic in 6 to 11.
  const std::size_t count = triangles.size();
  triangles.resize(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    PaintVertex& copy = triangles[i];
    // The original must be saved before the lines below overwrite it in place.
    triangles[count + i] = copy;
    copy.position += Vec3(distance, 0);
    copy.color = Color32::From(color) * Color32{.a = useGraphicAlpha ? copy.color.a : std::uint8_t{255}};
    copy.outlineColor = Color32::From(color.WithAlpha(1));
  }
}

}  // namespace engine::ui
