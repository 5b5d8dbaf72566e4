/*
 * Drives the template game's states, level changes and options window, with SkeletonGameUI passing
 * its button clicks on to the shared controller.
 */
#include "game/shell/debug/template/game_controller.h"

#include "game/run/flow/pause_game_helper.h"
#include "game/shell/debug/template/template_windows.h"

namespace game {

void GameController::Describe(engine::Type<GameController>& type) {
  type.Field("m_stateMachineDescription", &GameController::m_stateMachineDescription);
  type.Field("m_idleState", &GameController::m_idleState);
  type.Field("m_menuState", &GameController::m_menuState);
  type.Field("m_shopState", &GameController::m_shopState);
  type.Operation("ChangeLevel", &GameController::ChangeLevel);
  type.Operation("OpenShop", &GameController::OpenShop);
}

void GameController::OnCreate() {
  // The first controller created stays the shared one; later ones do not replace it.
  if (!instance) instance = this;
}

void GameController::ChangeLevel(sdk::LevelInfo* level) {
  if (sdk::WindowManager::Instance()) sdk::WindowManager::Instance()->CloseAllWindows(false);
  m_stateMachineDescription->StartTransition(m_idleState);
  sdk::LoadingManager::StartLoading(level);
}

void GameController::OpenOptions() {
  // The callbacks hold a Ref and test it, so a call after the controller is gone only logs. The
  // remembered state is what the window shows when it is next opened.
  const auto onSound = [self = engine::Ref(this)](bool on) {
    engine::Log::Info("Sound {0}. Inject your sound on/off code here", on);
    if (self) self->m_dummySoundState = on;
  };
  const auto onMusic = [self = engine::Ref(this)](bool on) {
    engine::Log::Info("Music {0}. Inject your music on/off code here", on);
    if (self) self->m_dummyMusicState = on;
  };
  sdk::Window* window = GameWindowDirectory::OpenOptionsWindow(m_dummySoundState, m_dummyMusicState, onSound, onMusic);
  // Leaving before the pause matters: without a window, no Closed event would ever resume the
  // game.
  if (!window) return;
  window->Closed.Subscribe(this, [this, window] {
    PauseGameHelper::PauseGame(false, this);
    // Each opening subscribes anew, so the handler removes itself in case the same window is
    // opened again.
    window->Closed.Unsubscribe(this);
  });
  PauseGameHelper::PauseGame(true, this);
}

engine::Routine GameController::InitializeBeforeLoadingEnds(const sdk::Loading&) {
  // Skips the transition when the menu state is already current, so it is not entered twice.
  if (m_stateMachineDescription->CurrentState() != m_menuState) m_stateMachineDescription->StartTransition(m_menuState);
  return {};
}

void SkeletonGameUI::Describe(engine::Type<SkeletonGameUI>& type) {
  type.Base<GameUI>();
  type.Operation("ShopButtonClicked", &SkeletonGameUI::ShopButtonClicked);
  type.Operation("OptionsButtonClicked", &SkeletonGameUI::OptionsButtonClicked);
}

void SkeletonGameUI::OptionsButtonClicked() {
  if (GameController::Instance()) GameController::Instance()->OpenOptions();
}

}  // namespace game
