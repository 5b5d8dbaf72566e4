#include "game/meta/onboarding/highlighting_3d.h"

#include "engine/render/camera.h"

namespace game {

void Highlighting3D::Describe(engine::Type<Highlighting3D>& type) {
  type.Field("cameraOverlay1", &Highlighting3D::cameraOverlay1);
  type.Field("cameraOverlay2", &Highlighting3D::cameraOverlay2);
}

void Highlighting3D::EnableHighlighting(bool on, engine::LayerMask layerMask) {
  cameraOverlay1->SetEnabled(on);
  cameraOverlay2->SetEnabled(on);
  cameraOverlay2->cullingMask = layerMask;
}

void Highlighting3D::OnLateUpdate() {
  // The main camera's lens changes with its shot, and looks off its axis to keep the board clear of the banner: the
  // highlight sees the same, or the board's highlighted parts are drawn a second time beside themselves.
  const engine::Camera* main = engine::Camera::Main();
  if (!main || !cameraOverlay2->IsEnabled()) return;
  cameraOverlay2->fieldOfView = main->fieldOfView;
  cameraOverlay2->designAspect = main->designAspect;
  cameraOverlay2->lensShift = main->lensShift;
}

}  // namespace game
