/*
 * Brings up SDL's video subsystem, one window and an OpenGL ES 3.0 context as a unit. `Open` runs
 * the stages in order: driver, GL attributes, window, context. A stage that fails fills `error`
 * and returns null, and the half-built object's destructor undoes whatever was reached.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

/// Room for a title bar.
constexpr int kDecorationHeight = 48;

bool StartVideo(GlWindow::Kind kind) {
  // The hints come before the subsystem starts, because SDL reads the signal and driver ones while
  // starting. The first leaves SIGINT and SIGTERM to the program's own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (kind == GlWindow::Kind::kHidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Without any of these there is nothing to connect to, and Wayland's library would print a complaint of its own.
  const bool hasSession = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  if (!hasSession && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

  // Left to choose, SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named through the hint is accepted even if it shows nothing, which is how a hidden
  // window gets through.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Vec2i FitToDisplay(Vec2i size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // The tighter axis sets the scale, and 1 keeps a small window from growing. With 1920 by 1048
  // usable, a size of 800 by 2000 has room 2.4 and 1000 / 2000 = 0.5, so it becomes 400 by 1000.
  const Vec2 room = Vec2(usable.w, usable.h - kDecorationHeight) / Vec2(size);
  return glm::max(Vec2i(Vec2(size) * std::min({room.x, room.y, 1.0f})), 1);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(Kind kind, const std::string& title, Vec2i size, std::string& error) {
  std::unique_ptr<GlWindow> opened(new GlWindow());
  if (!StartVideo(kind)) {
    error = "There is no display to open a window on.";
    return nullptr;
  }
  // Attributes apply to windows and contexts created afterwards, so they precede both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  size = FitToDisplay(size);
  const Uint32 flags = kind == Kind::kHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL);
  if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
  if (!opened->context) {
    error = fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    return nullptr;
  }
  return opened;
}

GlWindow::~GlWindow() {
  // The context goes before its window, and both before SDL shuts down. Either is null when `Open`
  // stopped early.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace engine
