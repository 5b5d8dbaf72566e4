#pragma once

#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class MeshQueue;
class Painter;

/// A component that cameras see while it is enabled. Drawing never changes it.
class Drawable : public Component, public LiveListItem {
 public:
  virtual void QueueMeshes(MeshQueue&) const {}

  /// Whether it has flat geometry, which is painted after the meshes, from far to near.
  virtual bool HasPaint() const { return false; }
  virtual void Paint(Painter&) const {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
