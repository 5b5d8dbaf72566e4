#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/color32.h"

namespace engine {

class Atlas;
class Camera;
class Picture;
struct DrawList;
struct PaintLayer;
struct View;

/// A corner of a flat triangle. It says nothing about the atlas, so it may be kept from frame to frame.
struct PaintVertex {
  Vec3 position;
  /// Within `picture`: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 uv;
  Color32 color;
  /// A `Sprite`, a `Glyph`, or null for plain colour. The three corners of a triangle name the same one.
  const Picture* picture = nullptr;

  /// For glyphs only. The widths are in em and may add up to `Font::kSpread`. The outline fades with `color`'s alpha.
  /// A drop shadow is the same glyph painted first, shifted, in the shadow's colour.
  Color32 outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;
  float softness = 0;
};

/// Collects flat geometry in painting order. Sprites, glyphs and plain colour share one batch, whatever their
/// transform, clip and blending; only a camera's picture splits it. `RenderScene` hands one out while a frame is being
/// drawn.
class Painter {
 public:
  /// How the following shapes are placed and blended.
  struct State {
    /// From the vertices' space to screen pixels (origin bottom left), or to the world when painting for a camera.
    Mat4 transform{1};
    /// In the vertices' space, before `transform`.
    std::optional<Rect> clip{};
    /// Multiplies the vertices' colours.
    Color tint{};
    bool additive = false;
    /// In the world: not hidden by models in front.
    bool onTop = false;
    /// Takes the colour out, that of sprites too.
    bool grey = false;
  };

  /// Paints in the world as `view` sees it, or on the screen without one.
  Painter(DrawList& list, PaintLayer& layer, Atlas& atlas, const View* view);

  void SetState(const State& state);

  /// Three vertices a triangle, in either winding.
  void AddTriangles(std::span<const PaintVertex> vertices);
  /// Four vertices a quad, in order round it.
  void AddQuads(std::span<const PaintVertex> vertices);
  void AddRect(const Rect& rect, const Picture* picture, Color color);
  /// What a camera with the target `Preview` sees, at the size of `rect`. On the screen only.
  void AddCameraPicture(const Camera& camera, const Rect& rect);

  /// Whether the camera being painted for could see a sphere of the world on an object layer. Always true on the
  /// screen.
  bool IsVisible(int objectLayer, Vec3 center, float radius) const;
  /// Null on the screen.
  const View* GetView() const { return view; }

 private:
  void AddPolygon(std::span<const PaintVertex> corners);
  /// `corners` is what the clip has left of `whole`.
  void Emit(std::span<const PaintVertex> corners, std::span<const PaintVertex> whole);

  DrawList& list;
  PaintLayer& layer;
  Atlas& atlas;
  const View* view;
  State state;
  Color32 tint;
  float scale = 1;
  int preview = -1;
};

}  // namespace engine
