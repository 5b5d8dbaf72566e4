#include "sdk/ads/mediation/application_events.h"

namespace sdk::ads {

struct ApplicationEvents::State {
  engine::Event<bool> ApplicationPaused;
  engine::Event<bool> ApplicationFocused;
  engine::Event<> ApplicationQuit;
  bool isSetUp = false;
};

ApplicationEvents::State& ApplicationEvents::Get() {
  State& state = engine::Global<State>();
  if (!std::exchange(state.isSetUp, true)) {
    // The engine has no editor, saved scenes or unloading of unused assets for the object to be hidden from: living
    // across scene loads is all that it needs.
    OneHostObject<ApplicationEventBroadcaster>::Instance();
  }
  return state;
}

engine::Event<bool>& ApplicationEvents::ApplicationPaused() { return Get().ApplicationPaused; }
engine::Event<bool>& ApplicationEvents::ApplicationFocused() { return Get().ApplicationFocused; }
engine::Event<>& ApplicationEvents::ApplicationQuit() { return Get().ApplicationQuit; }

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationPause(bool pauseStatus) {
  const engine::Event<bool>& event = ApplicationPaused();
  if (event.HasSubscribers()) event.Raise(pauseStatus);
}

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationFocus(bool hasFocus) {
  const engine::Event<bool>& event = ApplicationFocused();
  if (event.HasSubscribers()) event.Raise(hasFocus);
}

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationQuit() {
  OneHostObject::OnApplicationQuit();
  const engine::Event<>& event = ApplicationQuit();
  if (event.HasSubscribers()) event.Raise();
}

}  // namespace sdk::ads
