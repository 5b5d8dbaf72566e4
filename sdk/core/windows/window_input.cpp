/*
 * Connects user input to the window system: button clicks, the back key and touches on an area. A
 * back press closes the manager's latest window; when there is none, it goes through `AskAndExit`,
 * and possibly a yes/no window, to `Exit`. The static setters of the back button act on the
 * instance that was created last.
 */
#include "sdk/core/windows/window_input.h"

#include "engine/core/application.h"
#include "engine/scene/input.h"
#include "sdk/core/windows/window_directory.h"

namespace sdk {

void PelkoButton::Describe(engine::Type<PelkoButton>& type) {
  type.Base<Button>();
  type.Field("m_playSound", &PelkoButton::m_playSound);
  type.Field("m_playCustomSound", &PelkoButton::m_playCustomSound);
  type.Field("m_customSound", &PelkoButton::m_customSound).Optional();
  type.Field("m_buttonNameForAnalytics", &PelkoButton::m_buttonNameForAnalytics);
}

void PelkoButton::OnClicked() {
  if (m_playSound) GameUI::PlayButtonSound(m_playCustomSound ? m_customSound.Get() : nullptr);
  // An empty analytics name falls back to the object's name. The base handling comes last, so the
  // parent's id is read before that handling can change the hierarchy.
  GameUI::SendButtonClickedAnalytics(m_buttonNameForAnalytics.empty() ? GetObject().Name() : m_buttonNameForAnalytics,
                                     ParentWindowId());
  Button::OnClicked();
}

// The closest window above gives its node id. Outside a window the direct parent's name takes its
// place.
std::string PelkoButton::ParentWindowId() const {
  if (const Window* window = GetObject().GetInParents<Window>()) return window->NodeId();
  return GetObject().Parent() ? GetObject().Parent()->Name() : "NoParent";
}

void GameUIAndroidBackButton::Describe(engine::Type<GameUIAndroidBackButton>& type) {
  using Self = GameUIAndroidBackButton;
  type.Field("m_askBeforeExitTitle", &Self::m_askBeforeExitTitle);
  type.Field("m_askBeforeExitMessage", &Self::m_askBeforeExitMessage);
  type.Field("m_askBeforeExit", &Self::m_askBeforeExit);
  type.Field("m_showCustomWindowBeforeExit", &Self::m_showCustomWindowBeforeExit);
  type.Field("m_customYesNoWindowId", &Self::m_customYesNoWindowId);
}

// Without an instance the call has no effect and is not remembered for a later one.
void GameUIAndroidBackButton::ToggleBackButtonBehaviour(bool enable) {
  if (m_instance) m_instance->m_backButtonEnabled = enable;
}

void GameUIAndroidBackButton::SetCustomActionWhenNoWindowsOpened(std::function<void(bool& quit)> action) {
  if (m_instance) m_instance->m_customBackActionWhenNoWindowsOpened = std::move(action);
}

void GameUIAndroidBackButton::OnUpdate() {
  if (!m_backButtonEnabled || !engine::Input::WasKeyPressed(engine::Input::kBackKey)) return;
  Window* window = WindowManager::Instance() ? WindowManager::Instance()->GetLatestOpenedWindow() : nullptr;
  window ? window->Close(WindowCloseModes::RegularClose, true) : AskAndExit();
}

// The question is a window too: once open it is the manager's latest, so the next back press
// closes it instead of asking again.
void GameUIAndroidBackButton::AskAndExit() {
  if (!m_askBeforeExit) return Exit();
  const auto onAnswer = [self = engine::Ref(this)](bool yes) {
    if (yes && self) self->Exit();
  };
  if (m_showCustomWindowBeforeExit && !m_customYesNoWindowId.empty()) {
    WindowDirectory::OpenYesNoWindow(m_customYesNoWindowId, "BackButtonExit", onAnswer);
  } else {
    WindowDirectory::OpenYesNoWindow(m_askBeforeExitTitle, m_askBeforeExitMessage, "BackButtonExit", onAnswer);
  }
}

void GameUIAndroidBackButton::Exit() const {
  // Without a custom action the app quits. With one, `quit` starts as false, and the app stays
  // unless the action sets it to true.
  bool quit = !m_customBackActionWhenNoWindowsOpened;
  if (!quit) m_customBackActionWhenNoWindowsOpened(quit);
  if (quit) engine::Application::RequestQuit();
}

void TouchAreaEventListener::Describe(engine::Type<TouchAreaEventListener>& type) {
  type.Field("AreaTouched", &TouchAreaEventListener::AreaTouched);
}

void TouchAreaEventListener::OnCreate() {
  // This only logs; the component stays in place.
  if (!GetObject().Get<UINode>()) engine::Log::Error("[ERROR] The touch area {} needs a UINode", GetObject().Name());
}

}  // namespace sdk
