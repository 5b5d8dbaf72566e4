#pragma once

namespace engine {
class Painter;
}

namespace engine::ui {

class Canvas;

/// Paints the graphics of a canvas that sorts on its own.
void PaintCanvasLayer(const Canvas& layer, Painter& painter);

}  // namespace engine::ui
