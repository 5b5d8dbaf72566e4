#include "game/shell/widgets/canvas_positioning_extensions.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace game::CanvasPositioningExtensions {

engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::Main();
  return ViewportToCanvasPosition(canvas, engine::Vec2(camera->WorldToViewportPoint(worldPosition)));
}

engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 viewportPosition) {
  return {(viewportPosition - 0.5f) * canvas.GetRect().Size(), 0};
}

engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 screenPosition) {
  return ViewportToCanvasPosition(canvas, screenPosition / engine::Screen::Size());
}

}  // namespace game::CanvasPositioningExtensions
