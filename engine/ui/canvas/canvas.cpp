/*
 * Fits screen canvases to the screen and converts points between pixels, canvas units and the
 * world. Loading, a new parent, enabling and `CanvasSystem` all lead to `CoverScreen`. The
 * conversions rely on that fit: the middle of the screen is the origin, and `ScaleFactor` gives
 * the pixels per unit.
 */
#include "engine/ui/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas_system.h"

namespace engine::ui {

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Element>();
  type.Field("space", &Canvas::space);
  type.Field("order", &Canvas::order);
  type.Field("input", &Canvas::receivesInput);
  type.Field("onTop", &Canvas::onTop);
  type.Operation("SetReceivesInput", &Canvas::SetReceivesInput);
}

float Canvas::ScaleFactor() {
  // The smaller ratio wins, so both minimum lengths fit: 540 x 1170 pixels give 0.5 and about
  // 0.557, hence 0.5 and a canvas of 1080 x 2340 units. Counting at least one pixel keeps the
  // factor above zero, as others divide by it.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / kMinimumSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) { return (pixel - Screen::Size() / 2.0f) / ScaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 point) { return point * ScaleFactor() + Screen::Size() / 2.0f; }

Vec2 Canvas::ViewportToCanvas(Vec2 viewportPoint) { return ScreenToCanvas(viewportPoint * Screen::Size()); }

Vec2 Canvas::WorldToCanvas(Vec3 position, const Camera* camera) {
  return camera ? ViewportToCanvas(camera->WorldToViewportPoint(position)) : ScreenToCanvas(WorldToScreen(position));
}

void Canvas::OnLoaded() {
  Rectangle& rect = GetRect();
  rect.parts.canvas = this;
  age = World::System<CanvasSystem>().NextAge();
  if (space == CanvasSpace::kWorld && rect.GetAnchors() == Anchors::Fill()) {
    // There is no parent to fill.
    rect.SetAnchors(Anchors::At(Alignment::kCenter));
    for (Axis axis : kAxes) rect.SetFitsContent(axis, true);
  }
  CoverScreen();
}

void Canvas::OnParentChanged(Keep) { CoverScreen(); }

void Canvas::OnEnable() {
  World::System<CanvasSystem>().Add(*this);
  CoverScreen();
}

void Canvas::OnDisable() { World::System<CanvasSystem>().Remove(*this); }

void Canvas::CoverScreen() {
  if (space == CanvasSpace::kWorld) return;
  Object& object = GetObject();
  Rectangle& rect = GetRect();
  if (!IsRoot()) {
    // Only a canvas that had covered the screen is reset to fill its parent; one that was nested
    // from the start keeps its own layout. Clearing the field also forces a new fit if it becomes
    // a root again.
    if (!std::exchange(coveredScreen, std::nullopt)) return;
    rect.SetAnchors(Anchors::Fill());
    rect.SetMargin({});
    rect.SetAnchoredPosition({0, 0});
    object.SetLocalScale(1);
    return;
  }
  if (coveredScreen == Screen::Size() && coveringVersion == object.WorldVersion()) return;

  rect.SetAnchors(Anchors::At(Alignment::kCenter));
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSize(Screen::Size() / ScaleFactor());
  object.SetRotation(kNoRotation);
  // Divided by the parent's scale so that the world scale is the factor: under a parent at 2, 0.5
  // becomes 0.25.
  object.SetLocalScale(ScaleFactor() / glm::max(object.Parent() ? object.Parent()->Scale() : Vec3(1), 1e-6f));
  object.SetPosition({Screen::Size() / 2.0f, 0});
  coveredScreen = Screen::Size();
  // Read last, so that the changes made here are no reason to fit again.
  coveringVersion = object.WorldVersion();
}

Vec2 ScreenPointOf(const Object& object) {
  const Rectangle* rect = object.GetInParents<Rectangle>();
  return rect && !rect->IsInWorld() ? Vec2(object.Position()) : WorldToScreen(object.Position());
}

Vec2 WorldToScreen(Vec3 position) {
  const Camera* camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(position)) : Vec2(0);
}

std::optional<Vec3> ScreenToPlaneOf(const Object& object, Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(pixel);
  const Vec3 normal = object.Forward();
  // A ray along the plane divides by zero; the infinity or NaN is refused below, as is a negative
  // distance, where the plane lies behind the ray's origin.
  const float distance = glm::dot(object.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  if (!std::isfinite(distance) || distance < 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace engine::ui
