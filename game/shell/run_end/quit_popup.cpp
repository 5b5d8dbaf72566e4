/*
 * Abandons the current run from the pause menu and returns to the main menu without a payout. It
 * discards the run's gains, resets the waves and passes through the Fail state without calling
 * ActivateFailUI, so no payout is armed.
 */
#include "game/shell/run_end/quit_popup.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/hud/pause_ui_manager.h"

namespace game {

void QuitPopup::Describe(engine::Type<QuitPopup>& type) { type.Operation("OnClick_Quit", &QuitPopup::OnClick_Quit); }

void QuitPopup::OnClick_Quit() {
  GetObject().SetActive(false);
  // Built before the resets, which could change the chapter or wave it reports. Chapter 3, wave 5
  // gives PauseMenu:QuitRun:World_3_Wave_5.
  const std::string quitEvent =
      fmt::format("PauseMenu:QuitRun:World_{}_Wave_{}", Progress().currentChapterNumber, Progress().currentWave);

  TokenManager::Instance()->ResetRunGains();
  TokenManager::Instance()->ClearAllTokens();
  References().enemyGenerator->ResetWaveInfo("QuitPopup");
  References().PauseUIManager->OnQuit();

  // The only way from a run to the menu leads through its end.
  StateTransitionManager::Instance()->SetState(StateTransitionManager::States::Fail);
  StateTransitionManager::Instance()->SetState(StateTransitionManager::States::Menu);
  StudioAnalytics::TrackDesignEventWithPlaytime(quitEvent);
}

}  // namespace game
