/*
 * Names a camera whose picture is shown in place of a mesh, and builds no quads itself.
 */
#include "engine/ui/graphics/camera_image.h"

#include "engine/render/camera.h"

namespace engine::ui {

void CameraImage::Describe(Type<CameraImage>& type) {
  type.Base<Graphic>();
  type.Field("camera", &CameraImage::camera).Optional();
}

void CameraImage::SetCamera(Camera* value) { camera = value; }

const Camera* CameraImage::ShownCamera() const { return camera; }

}  // namespace engine::ui
