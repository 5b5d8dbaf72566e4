#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class GlWindow;
class Renderer;

/// The game's window: it feeds `Input`, `Screen` and `Application`, and shows the world. Main thread only.
///
///     while (window->PollEvents()) {
///       world.Step();
///       window->Show();
///     }
///     Application::Quit();
class Window {
 public:
  /// Null, with one line for the user in `error`, without a display or OpenGL. The window is shrunk to fit the display,
  /// and `Screen` has its size when this returns. From then on SIGINT and SIGTERM request an orderly quit.
  static std::unique_ptr<Window> Open(const std::string& title, Vec2i size, std::string& error);
  ~Window();

  /// Delivers what has happened since the last call. While the window is minimised the app is paused, and this waits.
  /// False once a quit was requested.
  bool PollEvents();
  /// Draws the world, then waits until the next frame is due at the clock's target rate.
  /// When drawing stays too slow for 30 frames a second, it lowers the renderer's quality.
  void Show();

 private:
  explicit Window(std::unique_ptr<GlWindow> window);

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int what);
  void UpdateScreen() const;
  Vec2 ToScreen(int x, int y) const;
  void NoteDrawingTime(double seconds);
  void WaitForNextFrame();

  std::unique_ptr<GlWindow> window;
  std::unique_ptr<Renderer> renderer;
  bool isPressed = false;
  double nextFrameAt = 0;
  /// A slow frame adds one, and a quick one takes one off.
  int slowFrames = 0;
};

}  // namespace engine
