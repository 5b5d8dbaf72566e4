#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/paint/painter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Base of what is painted into a rectangle. Its geometry is built when it is drawn, and kept until it changes.
class Graphic : public Element {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  /// Whether a press stops here, however transparent the graphic is.
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  /// Adds its light to what is behind it.
  bool IsAdditive() const { return additive; }

  // For canvases, layouts and mesh modifiers.

  struct Mesh {
    std::span<const PaintVertex> vertices;
    bool isTriangles;  ///< Otherwise quads.
  };
  /// In the object's own space.
  Mesh GetMesh();
  void InvalidateMesh() { isStale = true; }
  /// What the content asks of a layout; nothing if it is happy with any length.
  virtual std::optional<Extent> Measure(Axis) { return std::nullopt; }
  /// The camera whose picture is shown in place of a mesh.
  virtual const Camera* ShownCamera() const { return nullptr; }

 protected:
  static constexpr Vec2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

  explicit Graphic(bool blocksPointer) : blocksPointer(blocksPointer) {}

  /// Returns whether the value was new.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    InvalidateMesh();
    return true;
  }

 private:
  virtual void BuildQuads(const Rect& rect, std::vector<PaintVertex>& quads) = 0;

  void OnLoaded() override;
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }

  void ApplyModifiers();

  Color color;
  bool blocksPointer;
  bool additive = false;

  std::vector<PaintVertex> vertices;
  Rect builtFor;
  bool isTriangles = false;
  bool isStale = true;
};

}  // namespace engine::ui
