#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

/// Shows what a preview camera sees, at the size of the rectangle. Screen canvases only.
class CameraImage final : public Graphic {
 public:
  static void Describe(Type<CameraImage>& type);

  CameraImage() : Graphic(false) {}

  void SetCamera(Camera* value);
  const Camera* ShownCamera() const override;

 private:
  void BuildQuads(const Rect&, std::vector<PaintVertex>&) override {}

  Ref<Camera> camera;
};

}  // namespace engine::ui
