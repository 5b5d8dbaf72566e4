#pragma once

#include "engine/scene/object.h"

namespace sdk {

/// Destroys every child at the end of the frame.
inline void DestroyChildren(engine::Object& parent) {
  for (engine::Object* child : parent.Children()) child->Destroy();
}

/// Lays a vector on the ground: (x, 0, y), or (y, 0, x) with `revertComponents`.
inline engine::Vec3 ToVector3_XZ(engine::Vec2 vector, bool revertComponents = false) {
  return revertComponents ? engine::Vec3(vector.y, 0, vector.x) : engine::Vec3(vector.x, 0, vector.y);
}

}  // namespace sdk
