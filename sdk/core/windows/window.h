#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/ui/controls/button.h"
#include "sdk/core/windows/generic_data_container.h"
#include "sdk/core/windows/ui_node.h"

namespace sdk {

enum class WindowOpenModes { None, Overlay, Single };
enum class WindowCloseModes { None, RegularClose, NonUserControlled, AddedToStack };

/// A node that is hidden until `WindowManager` opens it.
class Window : public UINode {
 public:
  static void Describe(engine::Type<Window>& type);

  /// A subclass reads its parameters here, and returns false when it cannot work with them.
  virtual bool Initialize(WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening);
  virtual void Open(std::string_view source, bool playSound, bool animated);
  virtual void Close(WindowCloseModes mode, bool animated);

  bool IsOpened() const { return m_opened; }
  bool IsOpening() const { return m_uiAnimation && m_uiAnimation->EnterAnimationRunning(); }
  bool IsClosing() const { return m_uiAnimation && m_uiAnimation->ExitAnimationRunning(); }
  WindowOpenModes OpenMode() const { return m_openMode; }
  std::string ToString() const { return GetObject().Name() + " Type: " + NodeId(); }

  /// With the window, which still counts as opened, and whether it left with its animation.
  engine::Event<Window*, WindowCloseModes, bool> Closed;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloseButtonClicked() { Close(WindowCloseModes::RegularClose, m_openedWithAnimation); }

 private:
  void FinishClosing(WindowCloseModes mode, bool animated);
  void Warn(std::string_view state) const { engine::Log::Warning("[WARNING] Window {} {}", GetObject().Name(), state); }
  std::string Location() const;

  engine::Ref<engine::ui::Button> m_closeButton;
  bool m_sendWindowAnalytics = true;
  bool m_playOpenAndCloseSound = true;
  bool m_hasCustomSounds = false;
  engine::Ref<engine::Sound> m_openWindowSound;
  engine::Ref<engine::Sound> m_closeWindowSound;
  WindowOpenModes m_openMode = WindowOpenModes::None;
  WindowCloseModes m_closedMode = WindowCloseModes::None;
  bool m_opened = false;
  bool m_openedWithAnimation = false;
  double m_openedTimeStamp = 0;
};

}  // namespace sdk
