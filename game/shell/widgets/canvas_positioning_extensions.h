#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
}  // namespace ui
}  // namespace engine

// Positions on a canvas, in its units and from its centre.
namespace game::CanvasPositioningExtensions {

/// Without a camera, as the main one sees the point.
engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::Camera* camera = nullptr);
engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 viewportPosition);
engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 screenPosition);

}  // namespace game::CanvasPositioningExtensions
