#include "game/shell/menu/stage_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rectangle.h"

namespace game {

void StageFraming::Describe(engine::Type<StageFraming>& type) {
  type.Field("shot", &StageFraming::shot);
  type.Field("art", &StageFraming::art);
  type.Field("below", &StageFraming::below);
  type.Field("above", &StageFraming::above);
  type.Field("gap", &StageFraming::gap);
}

void StageFraming::OnEnable() {
  if (designFieldOfView <= 0) designFieldOfView = shot->fieldOfView;
}

void StageFraming::OnUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec2 screen = engine::Screen::Size();
  if (!camera || screen.y <= 0 || !art->IsActive()) return;

  // Heights on the picture as tangents from the shot's axis, where a change of lens is linear.
  const engine::Object& pose = shot->GetObject();
  const engine::Vec3 forward = pose.Rotation() * engine::kForward, up = pose.Rotation() * engine::kUp;
  float highest = -1e9f, lowest = 1e9f;
  for (const engine::ModelRenderer* model : art->GetAllInChildren<engine::ModelRenderer>()) {
    // What the main camera shows of it: the stages of the other previews lie on layers of their own.
    const engine::Bounds bounds = model->WorldBounds();
    if (bounds.IsEmpty() || !camera->CullingMask().Contains(model->GetObject().GetLayer())) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 toCorner = bounds.Corner(corner) - pose.Position();
      const float depth = glm::dot(toCorner, forward);
      if (depth <= 0) continue;
      const float height = glm::dot(toCorner, up) / depth;
      highest = std::max(highest, height);
      lowest = std::min(lowest, height);
    }
  }
  if (highest <= lowest) return;

  // The room between the two rectangles, from -1 at the screen's bottom to 1 at its top.
  const float margin = gap * engine::ui::Canvas::ScaleFactor();
  const float roof = 2 * (below->ScreenRect().y - margin) / screen.y - 1;
  const float floor = 2 * (above->ScreenRect().Max().y + margin) / screen.y - 1;
  const float own = camera->HalfHeightOn(screen, designFieldOfView);
  if (roof <= floor || (highest <= roof * own && lowest >= floor * own)) {
    shot->fieldOfView = designFieldOfView;
    shot->lensShift = {0, 0};
    return;
  }
  // Never nearer than the shot's own lens; the stage's middle comes to the middle of the room.
  const float half = std::max(own, (highest - lowest) / (roof - floor));
  const float middle = (highest + lowest) / 2 - half * (roof + floor) / 2;
  shot->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(designFieldOfView) / 2) * half / own));
  shot->lensShift = {0, middle / half};
}

}  // namespace game
