/*
 * Connects SDL to the engine on both sides of a frame. `PollEvents` turns SDL events into calls on
 * `Input`, `Screen` and `Application`, and blocks while the app is paused. `Show` draws, swaps and
 * measures the time, which may lower the quality, then sleeps until the next frame is due. Pointer
 * positions are scaled by the `Screen` size that `UpdateScreen` last stored, so a size change must
 * be handled before later pointer events.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/host/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr Vec2i kSmallestWindow{120, 160};
/// How often a paused app looks for a quit that a signal has requested.
constexpr int kPausedWakeMilliseconds = 100;
/// Leaves the rest of a frame its share of a thirtieth of a second.
constexpr double kSlowDrawingSeconds = 0.03;
constexpr int kSlowFramesTolerated = 15;

std::string KeyName(SDL_Keycode key) {
  // The Back key gets the engine's own name, and the keypad's Enter shares the name of the main
  // one. Other names are SDL's in lower case.
  if (key == SDLK_AC_BACK) return std::string(Input::kBackKey);
  return ToLower(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2i size, std::string& error) {
  std::unique_ptr<GlWindow> window = GlWindow::Open(GlWindow::Kind::kOnDisplay, title, size, error);
  return std::unique_ptr<Window>(window ? new Window(std::move(window)) : nullptr);
}

Window::Window(std::unique_ptr<GlWindow> opened) : window(std::move(opened)), renderer(std::make_unique<Renderer>()) {
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::RequestQuit(); });
  SDL_SetWindowMinimumSize(window->Get(), kSmallestWindow.x, kSmallestWindow.y);
  // Adaptive: a late frame is shown at once instead of halving the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  UpdateScreen();
}

Window::~Window() = default;

bool Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // A restore event handled in here clears the pause and ends the loop. The timeout matters
  // because a signal's quit request is no SDL event and would not end a plain wait.
  while (Application::IsPaused() && !Application::IsQuitRequested()) {
    if (SDL_WaitEventTimeout(&event, kPausedWakeMilliseconds)) Handle(event);
  }
  return !Application::IsQuitRequested();
}

// SDL reports the first finger as the left mouse button too.
void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Input::MovePointer(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Passes on real changes of the left button only. After a lost focus has cleared
      // `isPressed`, the late button release matches the stored state and is dropped, so a
      // cancelled press is not released as well.
      if (event.button.button != SDL_BUTTON_LEFT || isPressed == (event.button.state == SDL_PRESSED)) break;
      isPressed = !isPressed;
      (isPressed ? Input::PressPointer : Input::ReleasePointer)(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
      // Held keys repeat their key-down event. Only Backspace lets the repeats through, so holding
      // it keeps deleting.
      if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE) Input::PressKey(KeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      Input::ReleaseKey(KeyName(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      Input::TypeText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_QUIT:
      Application::RequestQuit();
      break;
  }
}

void Window::HandleWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Application::SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      Application::SetPaused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (std::exchange(isPressed, false)) Input::CancelPointer();
      Application::SetFocus(false);
      break;
  }
}

void Window::UpdateScreen() const {
  Vec2i pixels;
  // Drawable pixels can outnumber window points on a high-density display. The minimum of 1 keeps
  // the size from being zero.
  SDL_GL_GetDrawableSize(window->Get(), &pixels.x, &pixels.y);
  Screen::SetSize(glm::max(pixels, 1));
}

Vec2 Window::ToScreen(int x, int y) const {
  Vec2i points;
  SDL_GetWindowSize(window->Get(), &points.x, &points.y);
  // SDL counts points from the top left, the screen counts pixels from the bottom left, and the
  // half aims at the point's centre. In a window of 400 by 800 points with 800 by 1600 pixels, (0,
  // 0) becomes (0.5, 799.5) and then (1, 1599).
  return (Vec2(x, points.y - 1 - y) + 0.5f) * Screen::Size() / Vec2(glm::max(points, 1));
}

void Window::Show() {
  const double start = Clock::RealTime();
  renderer->Draw();
  if (const auto file = Screenshot::TakeRequest()) renderer->ReadPixels().SavePng(*file);
  renderer->Present();
  SDL_GL_SwapWindow(window->Get());
  // Measured before the wait, so idle time does not count as slow drawing. The swap and a
  // screenshot's saving do count.
  NoteDrawingTime(Clock::RealTime() - start);
  WaitForNextFrame();
}

void Window::NoteDrawingTime(double seconds) {
  // Sixteen slow frames in a row reach 16, pass the limit of 15 and lower the quality once. Slow
  // and quick frames in turn never get beyond 1. The count then restarts, giving the new quality
  // its own trial.
  slowFrames = std::max(slowFrames + (seconds > kSlowDrawingSeconds ? 1 : -1), 0);
  if (slowFrames <= kSlowFramesTolerated) return;
  slowFrames = 0;
  renderer->LowerQuality();
}

void Window::WaitForNextFrame() {
  if (Clock::TargetFrameRate() <= 0) return;
  const double now = Clock::RealTime(), period = 1.0 / Clock::TargetFrameRate();
  // Oversleeping is made up for in the next frame, but a slow frame is not.
  nextFrameAt = std::clamp(nextFrameAt + period, now, now + period);
  SDL_Delay(Uint32(std::lround((nextFrameAt - now) * 1000)));
}

}  // namespace engine
