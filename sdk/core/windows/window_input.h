#pragma once

#include <functional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/handlers.h"

namespace sdk {

/// A button that sounds and reports its clicks through `GameUI`.
class PelkoButton final : public engine::ui::Button {
 public:
  static void Describe(engine::Type<PelkoButton>& type);

 private:
  void OnClicked() override;
  std::string ParentWindowId() const;

  bool m_playSound = true;
  bool m_playCustomSound = false;
  engine::Ref<engine::Sound> m_customSound;
  std::string m_buttonNameForAnalytics;
};

/// Makes the back key close the latest window, or else leave the app.
class GameUIAndroidBackButton final : public engine::Component {
 public:
  static void Describe(engine::Type<GameUIAndroidBackButton>& type);

  static void ToggleBackButtonBehaviour(bool enable);
  /// `action` takes the place of leaving; the app still quits when it sets `quit`.
  static void SetCustomActionWhenNoWindowsOpened(std::function<void(bool& quit)> action);

 private:
  void OnCreate() override { m_instance = this; }
  void OnUpdate() override;
  void AskAndExit();
  void Exit() const;

  static inline engine::Ref<GameUIAndroidBackButton> m_instance;
  std::string m_askBeforeExitTitle = "Quit the game";
  std::string m_askBeforeExitMessage = "Do you want to stop playing now?";
  bool m_askBeforeExit = true;
  bool m_showCustomWindowBeforeExit = false;
  std::string m_customYesNoWindowId;
  std::function<void(bool& quit)> m_customBackActionWhenNoWindowsOpened;
  bool m_backButtonEnabled = true;
};

/// Announces touches on its node's area.
class TouchAreaEventListener final : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Type<TouchAreaEventListener>& type);

  engine::Event<> AreaTouched;

 private:
  void OnCreate() override;
  void OnPointerDown(const engine::ui::PointerEvent&) override { AreaTouched.Raise(); }
};

}  // namespace sdk
