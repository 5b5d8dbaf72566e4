#include "game/run/board/run_framing.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rectangle.h"

namespace game {

void RunFraming::Describe(engine::Type<RunFraming>& type) {
  type.Field("shot", &RunFraming::shot);
  type.Field("controls", &RunFraming::controls);
  type.Field("gap", &RunFraming::gap);
}

void RunFraming::OnStart() { designFieldOfView = shot->fieldOfView; }

void RunFraming::OnUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec2 screen = engine::Screen::Size();
  if (!camera || screen.y <= 0) return;

  // Heights on the picture as tangents from the shot's axis, where a change of lens is linear.
  const engine::Object& pose = shot->GetObject();
  const engine::Vec3 toEdge = GetObject().Position() - pose.Position();
  const float depth = glm::dot(toEdge, pose.Rotation() * engine::kForward);
  if (depth <= 0) return;
  const float edge = glm::dot(toEdge, pose.Rotation() * engine::kUp) / depth;
  const float top = camera->HalfHeightOn(screen, designFieldOfView);

  const engine::Rect row = controls->ScreenRect();
  const float lowest = 2 * (row.y + row.height + gap * engine::ui::Canvas::ScaleFactor()) / screen.y - 1;
  if (edge >= lowest * top || lowest >= 1) {
    shot->fieldOfView = designFieldOfView;
    shot->lensShift = {0, 0};
    return;
  }
  // The top stays at the top (middle + half = top) and the edge comes to the lowest place it may take
  // (middle + lowest * half = edge).
  const float half = (top - edge) / (1 - lowest);
  const float middle = top - half;
  shot->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(designFieldOfView) / 2) * half / top));
  shot->lensShift = {0, middle / half};
}

}  // namespace game
