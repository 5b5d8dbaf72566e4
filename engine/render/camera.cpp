/*
 * Builds a View from the camera's fields and its object's pose, and takes points through it
 * between screen, viewport and world. The view is made afresh for each conversion, so a moved
 * object or a resized screen counts at once. Enabled cameras stand in the render scene's list,
 * which Main searches.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("main", &Camera::main);
  type.Field("target", &Camera::target);
  type.Field("depth", &Camera::depth);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("orthographic", &Camera::orthographic);
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("orthographicSize", &Camera::orthographicSize);
  type.Field("near", &Camera::near);
  type.Field("far", &Camera::far);
  type.Field("designAspect", &Camera::designAspect);
  type.Field("lensShift", &Camera::lensShift);
  type.Field("background", &Camera::background);
  type.Field("backgroundBottom", &Camera::backgroundBottom);
}

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = World::System<RenderScene>().Cameras();
  const auto found = std::ranges::find_if(cameras, &Camera::main);
  // If several are marked, the first in the list wins.
  return found == cameras.end() ? nullptr : *found;
}

View Camera::GetView(Vec2 size) const {
  // At least 1 each way, because ScreenToWorldPoint divides by the size that the view keeps.
  size = glm::max(size, 1.0f);
  return {GetObject().Position(),
          GetObject().Rotation(),
          {orthographic, HalfHeightOn(size, fieldOfView), near, far, lensShift},
          size,
          cullingMask.bits};
}

float Camera::HalfHeightOn(Vec2 size, float withFieldOfView) const {
  size = glm::max(size, 1.0f);
  const float framed = orthographic ? orthographicSize : std::tan(glm::radians(withFieldOfView) / 2);
  // On a surface narrower than the design, the height grows so that the designed width still fits.
  // At 900 by 2340 the default aspect gives a factor of 1.2; at 900 by 1200 it would give 0.62, so
  // 1 is used.
  return framed * std::max(1.0f, designAspect * size.y / size.x);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, near});
  // Two depths of the same pixel give the direction, with or without perspective. They must
  // differ, or there is nothing to normalize.
  return {origin, Normalized(ScreenToWorldPoint({point, far}) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const View view = GetView(Screen::Size());
  // Only x and y become fractions of the surface; z is divided by 1 and stays a distance.
  return view.FromViewport(point / Vec3(view.size, 1));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1); }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const { return GetView(Screen::Size()).ToViewport(point); }

void Camera::OnEnable() { World::System<RenderScene>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(World::System<RenderScene>().cameras, this); }

}  // namespace engine
