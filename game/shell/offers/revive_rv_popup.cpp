/*
 * Stands between a lost wave and the fail screen. Open either fails the run at once or pauses it
 * and starts a countdown; after that the reward revives the turrets, while a refusal or the end of
 * the countdown fails the run. Both ways out go through Close, which lifts the pause and clears
 * IsOpen.
 */
#include "game/shell/offers/revive_rv_popup.h"

#include "engine/core/clock.h"
#include "engine/ui/graphics/image.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/run_end/fail_ui_manager.h"

namespace game {

void ReviveRVPopup::Describe(engine::Type<ReviveRVPopup>& type) {
  type.Field("timerDelay", &ReviveRVPopup::timerDelay);
  type.Field("timerDuration", &ReviveRVPopup::timerDuration);
  type.Field("timerImage", &ReviveRVPopup::timerImage);
  type.Field("ticketButton", &ReviveRVPopup::ticketButton);
  type.Operation("OnClick_RefuseAndDie", &ReviveRVPopup::OnClick_RefuseAndDie);
}

void ReviveRVPopup::OnStart() {
  ticketButton->Initialize(PlacementName, [this] { ReviveAllTurrets(); });
}

void ReviveRVPopup::Open() {
  if (!DVR::RV_REVIVE_ALL() || Progress().reviveAllRVUsedThisRun || !IsPastBasicTutorial()) {
    Fail();
    return;
  }
  IsOpen = true;
  // Taken only after the checks above, so the direct call of Fail has no pause to lift.
  References().speedManager->PauseFor(this);
  GetObject().SetActive(true);
  StopAllRoutines();
  StartRoutine(TimerCoroutine());
}

engine::Routine ReviveRVPopup::TimerCoroutine() {
  // Starting below zero puts the delay in front of the countdown: with 1.2 and 5 seconds the loop
  // lasts 6.2, and the fill amount starts at 1.24 and reaches 1 as the delay ends.
  for (float elapsed = -timerDelay; elapsed < timerDuration;) {
    timerImage->SetFillAmount(1 - elapsed / timerDuration);
    co_await engine::NextFrame();
    // Time under an ad does not count, or the offer could refuse itself while its own video plays.
    // The delta is unscaled because the game is paused.
    if (!AdsManager::Instance()->IsShowingAd()) elapsed += engine::Clock::UnscaledDeltaTime();
  }
  OnClick_RefuseAndDie();
}

void ReviveRVPopup::ReviveAllTurrets() {
  if (!IsOpen) return;
  References().turretHealth->ResetHealth(/*resetReviveFlags=*/false);
  References().enemyGenerator->RestartWave();
  // Committed together with the reward, so that the next call of Open in this run goes straight to
  // Fail.
  Progress().reviveAllRVUsedThisRun = true;
  SaveManager::Commit();
  Close();
}

void ReviveRVPopup::OnClick_RefuseAndDie() {
  // Closing first clears IsOpen, so a reward that arrives after this cannot revive a failed run.
  Close();
  Fail();
}

void ReviveRVPopup::Close() {
  IsOpen = false;
  References().speedManager->UnPauseFor(this);
  GetObject().SetActive(false);
}

// Uses nothing of the popup itself, so it works whether or not the offer was ever opened.
void ReviveRVPopup::Fail() {
  FailUIManager::Instance()->ActivateFailUI(/*waveWon=*/false, /*turretDropped=*/false);
  TokenManager::Instance()->ClearAllTokens();
  References().enemyGenerator->ResetWaveInfo("ReviveRVPopup");
  StateTransitionManager::Instance()->SetState(StateTransitionManager::States::Fail);
}

}  // namespace game
