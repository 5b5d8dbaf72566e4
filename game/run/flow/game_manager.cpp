#include "game/run/flow/game_manager.h"

#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

// The tutorial's steps that matter here.
constexpr int kFirstRunStep = 3;
constexpr int kFirstStepAfterFirstRun = 8;

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) { type.Order(1000); }

bool GameManager::OnboardingScene() { return Progress().onboardingStep < kFirstStepAfterFirstRun; }

void GameManager::OnStart() {
  const int step = Progress().onboardingStep;
  // Until then the tutorial leads, and asks for the first state itself.
  if (step < kFirstRunStep) return;

  using enum StateTransitionManager::States;
  StateTransitionManager::Instance()->SetState(step == kFirstRunStep || Progress().IsInGame() ? InGame : Menu);
}

}  // namespace game
