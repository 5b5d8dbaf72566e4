#include "game/shell/widgets/canvas_positioning_extensions.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace game::CanvasPositioningExtensions {
namespace {

using engine::ui::Canvas;

/// From the units of a canvas that covers the screen to those of `canvas`, which are the same for any screen canvas.
engine::Vec3 Scaled(const Canvas& canvas, engine::Vec2 point) {
  const engine::Vec2 covering = glm::max(engine::Screen::Size(), engine::Vec2(1)) / Canvas::ScaleFactor();
  return {point * canvas.GetRect().Size() / covering, 0};
}

}  // namespace

engine::Vec3 WorldToCanvasPosition(const Canvas& canvas, engine::Vec3 worldPosition, const engine::Camera* camera) {
  return Scaled(canvas, Canvas::WorldToCanvas(worldPosition, camera ? camera : engine::Camera::Main()));
}

engine::Vec3 ViewportToCanvasPosition(const Canvas& canvas, engine::Vec2 viewportPosition) {
  return Scaled(canvas, Canvas::ViewportToCanvas(viewportPosition));
}

engine::Vec3 ScreenToCanvasPosition(const Canvas& canvas, engine::Vec2 screenPosition) {
  return Scaled(canvas, Canvas::ScreenToCanvas(screenPosition));
}

}  // namespace game::CanvasPositioningExtensions
