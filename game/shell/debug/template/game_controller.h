#pragma once

#include "engine/core/log.h"

#include "sdk/core/scene/loading/loading_manager.h"
#include "sdk/core/scene/state_machine/state.h"
#include "sdk/core/scene/state_machine/state_machine_description.h"
#include "sdk/core/windows/game_ui.h"

namespace game {

/// Drives the states and the options window of the game template.
class GameController final : public engine::Component, public sdk::ISceneInitializator {
 public:
  static void Describe(engine::Type<GameController>& type);
  /// The first one that was created.
  static GameController* Instance() { return instance; }

  void ChangeLevel(sdk::LevelInfo* level);
  void OpenShop() { m_stateMachineDescription->StartTransition(m_shopState); }
  /// The game stands still until the window closes.
  void OpenOptions();
  engine::Routine InitializeBeforeLoadingEnds(const sdk::Loading& loading) override;

 private:
  void OnCreate() override;

  static inline engine::Ref<GameController> instance;
  engine::Ref<sdk::GameState::StateMachineDescription> m_stateMachineDescription;
  engine::Ref<sdk::GameState::State> m_idleState, m_menuState, m_shopState;
  bool m_dummySoundState = true;
  bool m_dummyMusicState = true;
};

/// The root of the template's interface.
class SkeletonGameUI final : public sdk::GameUI {
 public:
  static void Describe(engine::Type<SkeletonGameUI>& type);

  void ShopButtonClicked() { engine::Log::Info("Shop button clicked. Open your shop here"); }
  void OptionsButtonClicked();
};

}  // namespace game
