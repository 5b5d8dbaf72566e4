#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/single_instance.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Darkens the 3D view except for some layers. Its cameras are children of the main camera.
class Highlighting3D final : public engine::SingleInstance<Highlighting3D> {
 public:
  static void Describe(engine::Type<Highlighting3D>& type);

  void EnableHighlighting(bool on, engine::LayerMask layerMask);

 private:
  void OnLateUpdate() override;

  /// Draws the shade.
  engine::Ref<engine::Camera> cameraOverlay1;
  /// Draws the chosen layers once more, over it.
  engine::Ref<engine::Camera> cameraOverlay2;
};

}  // namespace game
