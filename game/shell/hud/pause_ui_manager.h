#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class PowerUpDetailPopup;
class PowerUpIcon;

/// The pause button, and the screen that shows what the run has gained so far.
class PauseUIManager final : public engine::Component {
 public:
  static void Describe(engine::Type<PauseUIManager>& type);

  void UpdateTokenDisplay();
  void ShowPauseButton();

  void OnClick_OpenPauseMenu();
  void OnClick_ClosePauseMenu();
  /// Closes the screen after the quit popup has ended the run.
  void OnQuit() { Close(); }

  engine::Ref<game::PowerUpDetailPopup> PowerUpDetailPopup;

 private:
  void OnCreate() override;

  void OnWaveStarted();
  void OnWaveCompleted();
  void ShowPowerUps();
  void Close();

  engine::Ref<engine::Object> PauseScreen;
  engine::Ref<engine::Object> PauseButton;
  engine::Ref<engine::ui::Text> damageTokens;
  engine::Ref<engine::ui::Text> fireRateTokens;
  engine::Ref<engine::ui::Text> healthTokens;
  engine::Ref<engine::ui::Text> wavesCounter;
  /// Shown in place of the icons while the run has no power-up.
  engine::Ref<engine::Object> noPowerUpsHint;

  std::vector<engine::Ref<PowerUpIcon>> powerUpIcons;
  engine::Instant openedMenuDateTime;
};

}  // namespace game
