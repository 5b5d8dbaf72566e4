#include "game/run/flow/game_manager.h"

#include "engine/render/camera_rig.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

using States = StateTransitionManager::States;

// The tutorial's steps that matter here.
constexpr int kFirstRunStep = 3;
constexpr int kFirstStepAfterFirstRun = 8;

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
  type.Order(1000);
  type.Field("cameraRig", &GameManager::cameraRig).Default("/*");
  type.Field("normalBlends", &GameManager::normalBlends);
  type.Field("cutBlends", &GameManager::cutBlends);
}

bool GameManager::OnboardingScene() { return Progress().onboardingStep < kFirstStepAfterFirstRun; }

void GameManager::OnStart() {
  const int step = Progress().onboardingStep;
  // Until then the tutorial leads, and asks for the first state itself.
  if (step < kFirstRunStep) return;

  if (step == kFirstRunStep || Progress().IsInGame()) {
    StateTransitionManager::Instance()->SetState(States::InGame);
    return;
  }
  StartRoutine(CutToMenu());
}

engine::Routine GameManager::CutToMenu() {
  cameraRig->SetBlends(cutBlends);
  StateTransitionManager::Instance()->SetState(States::Menu);
  co_await engine::NextFrame();
  cameraRig->SetBlends(normalBlends);
}

}  // namespace game
