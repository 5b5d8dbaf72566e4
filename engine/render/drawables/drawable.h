#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace engine {

class MeshQueue;
class Painter;

/// A component that cameras see while it is enabled. Drawing never changes it.
class Drawable : public Component {
 public:
  virtual void QueueMeshes(MeshQueue&) const {}

  /// Whether it has flat geometry, which is painted after the meshes, from far to near.
  virtual bool HasPaint() const { return false; }
  virtual void Paint(Painter&) const {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t slot = 0;
};

}  // namespace engine
