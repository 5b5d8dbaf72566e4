/*
 * Renders with no visible window: a hidden 16 by 16 one only supplies the GL context. Each capture
 * draws a frame, keeps its statistics and reads the pixels back.
 */
#include "engine/host/offscreen_view.h"

#include <utility>

#include "engine/host/gl_window.h"
#include "engine/render/renderer.h"

namespace engine {

std::unique_ptr<OffscreenView> OffscreenView::Open(std::string& error) {
  std::unique_ptr<GlWindow> window = GlWindow::Open(GlWindow::Kind::kHidden, "", {16, 16}, error);
  return std::unique_ptr<OffscreenView>(window ? new OffscreenView(std::move(window)) : nullptr);
}

// The renderer is created after the window and destroyed before it, so a context exists for its
// whole life.
OffscreenView::OffscreenView(std::unique_ptr<GlWindow> window)
    : window(std::move(window)), renderer(std::make_unique<Renderer>()) {}

OffscreenView::~OffscreenView() = default;

void OffscreenView::LowerQuality() { renderer->LowerQuality(); }

Bitmap OffscreenView::Capture() {
  stats = renderer->Draw();
  return renderer->ReadPixels();
}

}  // namespace engine
