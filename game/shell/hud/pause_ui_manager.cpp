/*
 * Shows the pause button during waves and fills the pause screen when it is opened. Wave events
 * from the enemy generator switch the button on and off; opening pauses the game, reads the
 * tokens, power-ups and remaining waves afresh, and swaps the button for the screen. Closing goes
 * through one shared path that undoes the pause, whether the player closed the screen or quit the
 * run.
 */
#include "game/shell/hud/pause_ui_manager.h"

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/hud/power_up_icon.h"

namespace game {

void PauseUIManager::Describe(engine::Type<PauseUIManager>& type) {
  type.Field("PauseScreen", &PauseUIManager::PauseScreen);
  type.Field("PauseButton", &PauseUIManager::PauseButton);
  type.Field("damageTokens", &PauseUIManager::damageTokens);
  type.Field("fireRateTokens", &PauseUIManager::fireRateTokens);
  type.Field("healthTokens", &PauseUIManager::healthTokens);
  type.Field("PowerUpDetailPopup", &PauseUIManager::PowerUpDetailPopup);
  type.Field("wavesCounter", &PauseUIManager::wavesCounter);
  type.Field("noPowerUpsHint", &PauseUIManager::noPowerUpsHint);
  type.Operation("OnClick_OpenPauseMenu", &PauseUIManager::OnClick_OpenPauseMenu);
  type.Operation("OnClick_ClosePauseMenu", &PauseUIManager::OnClick_ClosePauseMenu);
}

void PauseUIManager::OnCreate() {
  // Inactive children must be included, since icons without a power-up are switched off. The list
  // is gathered once and sets how many power-ups the screen can show.
  for (PowerUpIcon* icon : GetObject().GetAllInChildren<PowerUpIcon>(engine::Inactive::kInclude)) {
    powerUpIcons.emplace_back(icon);
  }
  References().enemyGenerator->onWaveStarted.Subscribe(this, &PauseUIManager::OnWaveStarted);
  References().enemyGenerator->onWaveCompleted.Subscribe(this, &PauseUIManager::OnWaveCompleted);
  UpdateTokenDisplay();
  PauseButton->SetActive(false);
}

// Shows the run's tokens plus those of the current wave: 40 and 5 read as 45. The saturating sum
// stays at the limit instead of overflowing.
void PauseUIManager::UpdateTokenDisplay() {
  const auto show = [](engine::ui::Text& text, int run, int wave) {
    text.SetText(engine::NumberText(engine::SaturatingAdd(run, wave)));
  };
  show(*damageTokens, Progress().tokenDamage_CurrentRun, Progress().tokenDamage_CurrentWave);
  show(*fireRateTokens, Progress().tokenFireRate_CurrentRun, Progress().tokenFireRate_CurrentWave);
  show(*healthTokens, Progress().tokenHealth_CurrentRun, Progress().tokenHealth_CurrentWave);
}

void PauseUIManager::ShowPauseButton() { PauseButton->SetActive(true); }

void PauseUIManager::OnWaveStarted() {
  // In a guided run the start of a wave leaves the button hidden; it then appears only through
  // another call to ShowPauseButton.
  if (IsRunUnguided()) ShowPauseButton();
}

void PauseUIManager::OnWaveCompleted() { PauseButton->SetActive(false); }

void PauseUIManager::OnClick_OpenPauseMenu() {
  // The pause is held in this object's name, so Close must release it with the same pointer.
  References().speedManager->PauseFor(this);
  UpdateTokenDisplay();
  ShowPowerUps();
  wavesCounter->SetText(
      fmt::format("<size=130%>{}</size> waves left before the end", References().enemyGenerator->WavesLeft()));

  StudioAnalytics::TrackDesignEventWithPlaytime("PauseMenu:Open");
  openedMenuDateTime = engine::Calendar::Now();
  PauseScreen->SetActive(true);
  PauseButton->SetActive(false);
}

void PauseUIManager::ShowPowerUps() {
  std::vector<PowerUpManager::ActivePowerup> active = PowerUpManager::Instance()->ActivePowerups();
  // Must come before the resize, which pads the list and would make an empty one look filled.
  noPowerUpsHint->SetActive(active.empty());
  // Matches the list to the icons: with 8 icons and 3 power-ups, 5 blank entries hide the spare
  // icons, while power-ups beyond the last icon are dropped.
  active.resize(powerUpIcons.size());
  for (std::size_t i = 0; i < active.size(); ++i) powerUpIcons[i]->Init(active[i].definition, active[i].level);
}

// Only this path reports how long the menu was open, in seconds; OnQuit calls Close directly and
// sends no such event.
void PauseUIManager::OnClick_ClosePauseMenu() {
  Close();
  const engine::TimeSpan timeOpen = engine::Calendar::Since(openedMenuDateTime);
  StudioAnalytics::TrackDesignEvent("PauseMenu:Closed", static_cast<float>(timeOpen.TotalSeconds()));
}

void PauseUIManager::Close() {
  References().speedManager->UnPauseFor(this);
  PauseScreen->SetActive(false);
  ShowPauseButton();
}

}  // namespace game
