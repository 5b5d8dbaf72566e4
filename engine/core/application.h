#pragma once

#include "engine/core/event.h"

namespace engine {

/// The life of the process as the system reports it. Main thread only.
///
/// Each event is over before the process is suspended or ends, so a handler can save. Pauses and resumes alternate
/// strictly, beginning with a pause.
class Application {
 public:
  /// With true on going to the background, with false on coming back.
  static Event<bool>& OnPause();
  /// With whether the app now has the focus.
  static Event<bool>& OnFocus();
  /// Once, while every object still exists.
  static Event<>& OnQuit();
  /// After the handlers of a pause, a focus loss or the quit: the moment to write out what they changed.
  static Event<>& OnPersist();

  static bool IsPaused();
  static bool HasFocus();
  static bool IsQuitting();

  /// Asks the main loop to end after this frame. Safe in a signal handler and on any thread.
  static void RequestQuit();
  static bool IsQuitRequested();

  /// For the host. A call that changes nothing raises nothing.
  static void SetPaused(bool paused);
  static void SetFocus(bool focus);
  static void Quit();
};

}  // namespace engine
