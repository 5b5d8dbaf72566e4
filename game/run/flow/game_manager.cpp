/*
 * Picks the opening game state from the saved onboarding step and from whether a run is in
 * progress. Early steps leave the choice to the tutorial, the first-kill step or a saved run goes
 * straight in game, and the rest cut to the menu. The saved step is shared with the onboarding
 * manager and may change while the menu is being shown, so it is read again before it is advanced.
 */
#include "game/run/flow/game_manager.h"

#include "engine/render/camera_rig.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"

namespace game {

using States = StateTransitionManager::States;

void GameManager::Describe(engine::Type<GameManager>& type) {
  type.Order(1000);
  type.Field("newOnboardingManager", &GameManager::newOnboardingManager).Default("/*");
  type.Field("cameraRig", &GameManager::cameraRig).Default("/*");
  type.Field("normalBlends", &GameManager::normalBlends);
  type.Field("cutBlends", &GameManager::cutBlends);
}

bool GameManager::OnboardingScene() { return Progress().onboardingStep < NewOnboardingManager::AskToOpenUpgradeTab; }

void GameManager::OnStart() {
  // This copy is compared with the saved step further down, so that one start advances the
  // tutorial by one step at most.
  const int step = Progress().onboardingStep;
  newOnboardingManager->GetObject().SetActive(step < NewOnboardingManager::OnboardingComplete);
  // Until then the tutorial leads, and asks for the first state itself.
  if (step < NewOnboardingManager::AskToKillFirstEnnemy) return;

  if (step == NewOnboardingManager::AskToKillFirstEnnemy || Progress().IsInGame()) {
    StateTransitionManager::Instance()->SetState(States::InGame);
    return;
  }
  StartRoutine(CutToMenu());
  if (step == NewOnboardingManager::WaitForPlayerDeath) {
    newOnboardingManager->AddTokensDuringWaitForPlayerDeathOnboardingStep();
    // Showing the menu may have ended the step already.
    if (Progress().onboardingStep == step) newOnboardingManager->NextStep();
  }
}

engine::Routine GameManager::CutToMenu() {
  // The cut blends must be in place before the state changes, because the state's listeners run
  // inside `SetState`.
  cameraRig->SetBlends(cutBlends);
  StateTransitionManager::Instance()->SetState(States::Menu);
  co_await engine::NextFrame();
  cameraRig->SetBlends(normalBlends);
}

}  // namespace game
