#pragma once

#include "engine/core/event.h"
#include "sdk/ads/mediation/one_host_object.h"

namespace sdk::ads {

/// The application's pause, focus and quit as events of the mediation module, raised by a hidden object that the first
/// use of this class makes. A handler's exception reaches the engine, which logs it. Main thread only.
class ApplicationEvents {
 public:
  /// True when the app goes to the background, false when it comes back.
  static engine::Event<bool>& ApplicationPaused();
  /// Whether the app has the focus.
  static engine::Event<bool>& ApplicationFocused();
  /// `OneHostObject<>::IsAppQuitting` is already set when it is raised.
  static engine::Event<>& ApplicationQuit();

  /// Hears the engine on behalf of the events above.
  class ApplicationEventBroadcaster final : public OneHostObject<ApplicationEventBroadcaster> {
   private:
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
  };

 private:
  struct State;
  /// Makes the broadcaster the first time that it is asked for in an app.
  static State& Get();
};

}  // namespace sdk::ads
