#pragma once

#include <vector>

#include "engine/render/paint/painter.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Base of the components that alter the geometry of their object's graphics, in the order of the components.
class MeshModifier : public Element {
 public:
  /// Called while the modifier is live, whenever a graphic rebuilds its mesh. Three vertices a triangle, drawn from
  /// first to last. The list keeps its capacity between calls.
  virtual void ModifyMesh(std::vector<PaintVertex>& triangles) = 0;

 protected:
  /// To call when a setting has changed.
  void InvalidateMeshes() const;

 private:
  void OnEnable() override { InvalidateMeshes(); }
  void OnDisable() override { InvalidateMeshes(); }
};

/// Draws a shifted copy of the graphic behind it, in one colour.
class DropShadow : public MeshModifier {
 public:
  static void Describe(Type<DropShadow>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value);
  Vec2 Distance() const { return distance; }
  void SetDistance(Vec2 value);
  /// Whether the copy fades with the graphic.
  bool UsesGraphicAlpha() const { return useGraphicAlpha; }

  void ModifyMesh(std::vector<PaintVertex>& triangles) override;

 private:
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{0, -8};
  bool useGraphicAlpha = true;
};

}  // namespace engine::ui
