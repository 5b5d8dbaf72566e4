#include "engine/core/application.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {
namespace {

bool paused = false;
bool focused = true;
bool quitting = false;
std::atomic<bool> quitRequested = false;

/// One failing handler must not keep the others from saving.
template <class... Args>
void Deliver(const Event<Args...>& event, const Args&... args) {
  event.RaiseGuarded([](const std::exception& failure) { Log::Error("An app event failed: {}", failure.what()); },
                     args...);
}

struct Events {
  Event<bool> pause, focus;
  Event<> quit, persist;
};

Events& TheEvents() {
  // Never destroyed, so that objects with static storage can unsubscribe at any time.
  static Events& events = *new Events;
  return events;
}

}  // namespace

Event<bool>& Application::OnPause() { return TheEvents().pause; }
Event<bool>& Application::OnFocus() { return TheEvents().focus; }
Event<>& Application::OnQuit() { return TheEvents().quit; }
Event<>& Application::OnPersist() { return TheEvents().persist; }

bool Application::IsPaused() { return paused; }
bool Application::HasFocus() { return focused; }
bool Application::IsQuitting() { return quitting; }

void Application::RequestQuit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }

void Application::SetPaused(bool value) {
  if (quitting || std::exchange(paused, value) == value) return;
  Deliver(OnPause(), value);
  if (value) Deliver(OnPersist());
}

void Application::SetFocus(bool value) {
  if (quitting || std::exchange(focused, value) == value) return;
  Deliver(OnFocus(), value);
  if (!value) Deliver(OnPersist());
}

void Application::Quit() {
  if (std::exchange(quitting, true)) return;
  Deliver(OnQuit());
  Deliver(OnPersist());
}

}  // namespace engine
