/*
 * Takes one window through being initialized, shown and hidden again, with optional sounds,
 * analytics and animations. `Open` marks the window opened at once, while `Close` leaves it opened
 * until `FinishClosing` runs, either directly or when the exit animation ends. `WindowManager`
 * follows through the `Closed` event, and the mode of the last close decides whether a hidden
 * window can still be closed for good.
 */
#include "sdk/core/windows/window.h"

#include "engine/core/clock.h"
#include "sdk/core/windows/game_ui.h"
#include "sdk/core/windows/window_manager.h"

namespace sdk {

void Window::Describe(engine::Type<Window>& type) {
  type.Base<UINode>();
  type.Field("m_closeButton", &Window::m_closeButton).Optional();
  type.Field("m_sendWindowAnalytics", &Window::m_sendWindowAnalytics);
  type.Field("m_playOpenAndCloseSound", &Window::m_playOpenAndCloseSound);
  type.Field("m_hasCustomSounds", &Window::m_hasCustomSounds);
  type.Field("m_openWindowSound", &Window::m_openWindowSound).Optional();
  type.Field("m_closeWindowSound", &Window::m_closeWindowSound).Optional();
}

void Window::OnEnable() {
  if (m_closeButton) m_closeButton->onClick.Subscribe(this, &Window::OnCloseButtonClicked);
}

void Window::OnDisable() {
  if (m_closeButton) m_closeButton->onClick.Unsubscribe(this);
}

bool Window::Initialize(WindowOpenModes mode, const GenericDataContainer&, bool) {
  m_openMode = mode;
  return true;
}

void Window::Open(std::string_view source, bool playSound, bool animated) {
  if (m_opened) return Warn("already opened.");
  if (IsOpening()) return Warn("is opening.");
  m_closedMode = WindowCloseModes::None;
  GetObject().SetActive(true);
  m_opened = true;
  m_openedWithAnimation = animated;
  if (m_sendWindowAnalytics) GameUI::SendWindowOpenedAnalytics(NodeId(), source, Location());
  if (m_playOpenAndCloseSound && playSound)
    GameUI::PlayWindowOpenSound(m_hasCustomSounds ? m_openWindowSound.Get() : nullptr);
  if (m_uiAnimation) animated ? m_uiAnimation->PlayEnterAnimation() : m_uiAnimation->ResetStates();
  m_openedTimeStamp = engine::Clock::RealTime();
}

void Window::Close(WindowCloseModes mode, bool animated) {
  const bool isRegular = mode == WindowCloseModes::RegularClose;
  // A second animated regular close is refused while the exit animation runs; any other close goes
  // on and cuts that animation short.
  if (m_opened && IsClosing() && animated && isRegular) return Warn("is closing.");
  // A hidden window can be closed only if its last close was `AddedToStack`. Taking it off the
  // stack keeps it from being reopened later.
  if (!m_opened) {
    if (!isRegular || m_closedMode != WindowCloseModes::AddedToStack) return Warn("already closed.");
    if (WindowManager::Instance()) WindowManager::Instance()->RemoveWindowFromStack(*this);
  }
  if (IsOpening() || IsClosing()) {
    Warn("animations running. They will be cancelled");
    m_uiAnimation->ResetStates();
  }
  if (isRegular && m_playOpenAndCloseSound)
    GameUI::PlayWindowCloseSound(m_hasCustomSounds ? m_closeWindowSound.Get() : nullptr);
  if (!m_uiAnimation || !animated) return FinishClosing(mode, false);
  m_uiAnimation->PlayExitAnimation([self = engine::Ref(this), mode](bool interrupted) {
    // The window may be gone by the time the animation ends. An interrupted exit must not finish
    // the close here.
    if (self && !interrupted) self->FinishClosing(mode, true);
  });
}

void Window::FinishClosing(WindowCloseModes mode, bool animated) {
  m_closedMode = mode;
  GetObject().SetActive(false);
  // Includes the exit animation: opened at 10.0 and hidden at 12.5 gives 2.5 seconds.
  const auto secondsOpen = static_cast<float>(engine::Clock::RealTime() - m_openedTimeStamp);
  if (m_sendWindowAnalytics) GameUI::SendWindowClosedAnalytics(NodeId(), Location(), secondsOpen);
  Closed.Raise(this, mode, animated);
  // Cleared only after the event, because `WindowManager::WindowClosed` ignores a window that no
  // longer counts as opened.
  m_opened = false;
}

std::string Window::Location() const {
  return WindowManager::Instance() ? WindowManager::Instance()->GenerateWindowLocation(*this) : NodeId();
}

}  // namespace sdk
