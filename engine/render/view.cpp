/*
 * Builds a camera's axes, its matrix from world to clip space and the six planes round what it
 * sees, and converts between world and viewport points. The projection, the conversions and the
 * pixel scale all take their size from HalfExtentAt, so they agree. The rotation must be a unit
 * quaternion, since its conjugate serves as its inverse.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size, std::uint32_t cullingMask)
    : position(position),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      lens(lens),
      size(size),
      cullingMask(cullingMask) {
  const Vec2 half = HalfExtentAt(lens.near);
  Mat4 projection = lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far)
                                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far);
  // The shift moves the picture in clip space, after the division by w as before it.
  Mat4 shift(1);
  // A shift of 1 in x moves the camera's axis from the middle of the picture to its left edge.
  shift[3] = Vec4(-lens.shift, 0, 1);
  projection = shift * projection;
  worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);

  // Clip space keeps points with -w <= x <= w, so each sum or difference of rows is a plane that
  // is positive inside.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

Vec2 View::HalfExtentAt(float depth) const {
  return Vec2(size.x / size.y, 1) * lens.halfHeight * (lens.orthographic ? 1 : depth);
}

Vec3 View::ToViewport(Vec3 world) const {
  const float depth = DepthOf(world);
  const Vec2 offset(glm::dot(world - position, right), glm::dot(world - position, up));
  // In perspective the extent at depth 0 is zero and cannot be divided by.
  return {(offset / HalfExtentAt(depth == 0 ? lens.near : depth) - lens.shift) * 0.5f + 0.5f, depth};
}

Vec3 View::FromViewport(Vec3 point) const {
  const Vec2 offset = (Vec2(point) * 2.0f - 1.0f + lens.shift) * HalfExtentAt(point.z);
  return position + right * offset.x + up * offset.y + forward * point.z;
}

float View::PixelsPerUnitAt(Vec3 world) const {
  return size.y / (2 * HalfExtentAt(std::max(DepthOf(world), lens.near)).y);
}

bool View::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Tests the box's corner farthest along the plane's normal, so only a box wholly outside one
    // plane fails.
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

}  // namespace engine
