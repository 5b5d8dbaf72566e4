#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
}  // namespace ui
}  // namespace engine

// Positions on a canvas, in its units and from its centre: the anchored position of a centred child. The game converts
// points onto a canvas with these alone. They build on the canvas's own conversion, which is for a canvas that covers
// the screen, and scale its result to the size of the canvas that is given.
namespace game::CanvasPositioningExtensions {

/// Without a camera, as the main one sees the point.
engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::Camera* camera = nullptr);
/// The viewport runs from 0 to 1, from the bottom left.
engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 viewportPosition);
/// In pixels from the bottom left.
engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 screenPosition);

}  // namespace game::CanvasPositioningExtensions
