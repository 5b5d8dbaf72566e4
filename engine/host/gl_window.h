#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// The system's video layer with one window and a current OpenGL ES 3.0 context. One exists at a time.
class GlWindow {
 public:
  enum class Kind { kOnDisplay, kHidden };

  /// Null, with one line for the user in `error`, without a display or OpenGL. A hidden one needs no display.
  /// A size that is larger than the display is shrunk to fit, keeping its shape.
  static std::unique_ptr<GlWindow> Open(Kind kind, const std::string& title, Vec2i size, std::string& error);
  GlWindow(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* Get() const { return window; }

 private:
  GlWindow() = default;

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace engine
