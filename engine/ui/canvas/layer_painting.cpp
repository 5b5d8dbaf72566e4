/*
 * Turns a layer into painter calls. `WalkLayer` supplies the visible rectangles with what they
 * inherit, `StateFor` makes a fresh state from that for each live graphic, and the graphic is
 * painted as a mesh or as a camera's picture. Under a mask, both first go through `PaintMasked`,
 * which takes them into the mask's space.
 */
#include "engine/ui/canvas/layer_painting.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/paint/painter.h"
#include "engine/ui/canvas/layer_walk.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::ui {
namespace {

// These three are reached at a button depth of 1; at 0 the contents are at rest.
constexpr float kSunkScale = 0.95f;
constexpr float kSunkDrop = 6;
constexpr float kSunkBrightness = 0.88f;

/// Moves the world the way that a button's contents move when it sinks.
Mat4 Sinking(const Button& button) {
  const Object& object = button.GetObject();
  const Vec2 middle = button.GetRect().LocalRect().Center();
  const Vec3 rest = object.ToWorld({middle, 0});
  const Vec3 sunk = object.ToWorld({middle.x, middle.y - kSunkDrop * button.Depth(), 0});
  // Works from right to left: the resting middle goes to the origin, the scale is applied, and the
  // result goes to the sunk middle. At depth 1, on an unturned button of scale 1, a point 10 right
  // of the middle ends 9.5 right and 6 down.
  return glm::translate(glm::scale(glm::translate(Mat4(1), sunk), Vec3(Lerp(1.0f, kSunkScale, button.Depth()))), -rest);
}

/// Undoes a transform whose depth may be scaled to nothing.
Mat4 IntoPlane(Mat4 toWorld) {
  // The depth axis becomes the cross product of the other two: a scale of (2, 2, 0) gets (0, 0, 4)
  // there and can be inverted. Points with z = 0 are not affected.
  toWorld[2] = {glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), 0};
  return glm::affineInverse(toWorld);
}

Painter::State StateFor(const Rectangle& rect, const Inherited& inherited) {
  Painter::State state;
  state.transform = rect.GetObject().WorldMatrix();
  state.grey = inherited.isGrey;
  if (const Button* button = inherited.sunkButton) {
    // Applied after the world matrix, so that all graphics under the button move about its middle
    // as one.
    state.transform = Sinking(*button) * state.transform;
    state.tint.r = state.tint.g = state.tint.b = Lerp(1.0f, kSunkBrightness, button->Depth());
  }
  state.tint.a = inherited.alpha;
  return state;
}

void PaintCamera(const Graphic& graphic, const Rect& rect, Painter::State state, Painter& painter) {
  state.tint = state.tint * graphic.GetColor();
  painter.SetState(state);
  painter.AddCameraPicture(*graphic.ShownCamera(), rect);
}

void PaintMesh(Graphic::Mesh mesh, const Painter::State& state, Painter& painter) {
  painter.SetState(state);
  if (mesh.isTriangles) {
    painter.AddTriangles(mesh.vertices);
  } else {
    painter.AddQuads(mesh.vertices);
  }
}

/// The painter clips in the space of the vertices. They are taken into the mask's, so that turned graphics are cut too.
void PaintMasked(Graphic& graphic, Painter::State state, const Inherited& inherited, Painter& painter) {
  const Mat4& maskToWorld = inherited.mask->GetObject().WorldMatrix();
  // Takes the graphic's matrix, sinking included, and leaves the mask's in the state, because the
  // vertices will be in the mask's space.
  const Mat4 graphicToMask = IntoPlane(maskToWorld) * std::exchange(state.transform, maskToWorld);
  const auto toMask = [&](Vec2 point) { return Vec2(graphicToMask * Vec4(point, 0, 1)); };
  const Rect bounds = MapBounds(graphic.GetRect().LocalRect(), toMask);
  if (IsEmpty(Intersect(bounds, inherited.clip))) return;

  state.clip = inherited.clip;
  if (graphic.ShownCamera()) return PaintCamera(graphic, bounds, state, painter);
  // Static to reuse its memory; the next masked graphic overwrites it.
  static std::vector<PaintVertex> moved;
  const Graphic::Mesh mesh = graphic.GetMesh();
  moved.assign(mesh.vertices.begin(), mesh.vertices.end());
  for (PaintVertex& vertex : moved) vertex.position = {toMask(vertex.position), 0};
  PaintMesh({moved, mesh.isTriangles}, state, painter);
}

}  // namespace

void PaintCanvasLayer(const Canvas& layer, Painter& painter) {
  WalkLayer(layer, [&](const Rectangle& rect, const Inherited& inherited) {
    for (Graphic* graphic : rect.parts.graphics) {
      if (!graphic || !graphic->IsLive() || graphic->Alpha() <= 0) continue;
      Painter::State state = StateFor(rect, inherited);
      state.additive = graphic->IsAdditive();
      state.onTop = layer.IsOnTop();
      if (inherited.mask) {
        PaintMasked(*graphic, state, inherited, painter);
      } else if (graphic->ShownCamera()) {
        PaintCamera(*graphic, rect.LocalRect(), state, painter);
      } else {
        PaintMesh(graphic->GetMesh(), state, painter);
      }
    }
  });
}

}  // namespace engine::ui
