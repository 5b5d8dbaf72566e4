/*
 * Keeps a short history of the object's positions and paints it as a ribbon of quads. OnLateUpdate
 * ages the points and adds new ones at the front of the array; Paint walks them from the object to
 * the oldest.
 */
#include "engine/render/drawables/trail_renderer.h"

#include <algorithm>
#include <span>

#include "engine/core/clock.h"
#include "engine/render/paint/painter.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time);
  type.Field("width", &TrailRenderer::width);
  type.Field("color", &TrailRenderer::color);
  type.Field("endColor", &TrailRenderer::endColor);
  type.Field("additive", &TrailRenderer::additive);
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  for (Point& point : std::span(points).first(count)) point.age += Clock::DeltaTime();
  // A new point comes after at least a fifth of `time`: 0.03 s for 0.15 s. Six points then span
  // five gaps, enough to cover the whole `time`.
  if (count > 0 && points[0].age < time / (kMaxPoints - 1)) return;
  std::shift_right(points.begin(), points.end(), 1);
  points[0] = {GetObject().Position()};
  count = std::min(count + 1, kMaxPoints);
}

void TrailRenderer::Paint(Painter& painter) const {
  painter.SetState({.additive = additive});
  // Starting at the object itself, with age 0, closes the gap to the newest stored point.
  Point from{GetObject().Position()};
  for (Point to : std::span(points).first(count)) {
    if (from.age >= time) break;
    // Cuts the last stretch where its age reaches `time`: between ages 0.12 and 0.18 with a `time`
    // of 0.15, halfway. The width there is 0, and the next round breaks.
    if (to.age > time) to = {Lerp(from.position, to.position, (time - from.age) / (to.age - from.age)), time};

    const Vec3 side = Normalized(glm::cross(to.position - from.position, painter.GetView()->forward)) * width * 0.5f;
    const auto corner = [&](const Point& point, float sign) {
      const float spent = point.age / time;
      return PaintVertex{point.position + side * sign * (1 - spent), {}, Color32::From(Lerp(color, endColor, spent))};
    };
    const PaintVertex quad[] = {corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)};
    if (to.position != from.position) painter.AddQuads(quad);
    from = to;
  }
}

}  // namespace engine
