/*
 * Holds the app's paused, focused and quitting states and raises an event when one changes. Losing
 * the focus, pausing and quitting each raise their own event first and the persist event after it,
 * so that what handlers change can still be written out. `RequestQuit` only sets a flag; the
 * events of quitting come from `Quit`.
 */
#include "engine/core/application.h"

#include <atomic>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// One failing handler must not keep the others from saving.
template <class... Args>
void Deliver(const Event<Args...>& event, const Args&... args) {
  event.RaiseGuarded([](const std::exception& failure) { Log::Error("An app event failed: {}", failure.what()); },
                     args...);
}

struct ApplicationState {
  Event<bool> pause, focus;
  Event<> quit, persist;
  bool paused = false;
  bool focused = true;
  bool quitting = false;
  // Atomic because other threads may set it; the other members are for the main thread.
  std::atomic<bool> quitRequested = false;
};

ApplicationState& TheEvents() { return Global<ApplicationState>(); }

}  // namespace

Event<bool>& Application::OnPause() { return TheEvents().pause; }
Event<bool>& Application::OnFocus() { return TheEvents().focus; }
Event<>& Application::OnQuit() { return TheEvents().quit; }
Event<>& Application::OnPersist() { return TheEvents().persist; }

bool Application::IsPaused() { return TheEvents().paused; }
bool Application::HasFocus() { return TheEvents().focused; }
bool Application::IsQuitting() { return TheEvents().quitting; }

void Application::RequestQuit() { TheEvents().quitRequested = true; }
bool Application::IsQuitRequested() { return TheEvents().quitRequested; }

void Application::SetPaused(bool value) {
  ApplicationState& state = TheEvents();
  // Once quitting, the state is left untouched. Otherwise the new value is stored before the
  // event, so a handler that asks `IsPaused` gets the new answer.
  if (state.quitting || std::exchange(state.paused, value) == value) return;
  Deliver(OnPause(), value);
  if (value) Deliver(OnPersist());
}

void Application::SetFocus(bool value) {
  ApplicationState& state = TheEvents();
  if (state.quitting || std::exchange(state.focused, value) == value) return;
  Deliver(OnFocus(), value);
  if (!value) Deliver(OnPersist());
}

void Application::Quit() {
  // Set before the handlers run, so a second call, even from one of them, returns here.
  if (std::exchange(TheEvents().quitting, true)) return;
  Deliver(OnQuit());
  Deliver(OnPersist());
}

}  // namespace engine
