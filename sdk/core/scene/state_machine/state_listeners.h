#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/scene/state_machine/state_machine_description.h"

// Components that turn the events of a state machine into bindings. They hear nothing while hidden or disabled.
namespace sdk::GameState {

class BaseStateEventListener : public engine::Component {
 public:
  static void Describe(engine::Type<BaseStateEventListener>& type);

  /// With the state's name.
  engine::Event<std::string> onEnterState;
  engine::Event<std::string> onExitState;

 private:
  virtual std::span<const engine::Ref<State>> ListenedStates() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void RaiseEnter(const std::string& stateName) { onEnterState.Raise(stateName); }
  void RaiseExit(const std::string& stateName) { onExitState.Raise(stateName); }
};

class StateEventListener final : public BaseStateEventListener {
 public:
  static void Describe(engine::Type<StateEventListener>& type);

 private:
  std::span<const engine::Ref<State>> ListenedStates() const override { return {&state, 1}; }

  engine::Ref<State> state;
};

class MultiStateEventListener final : public BaseStateEventListener {
 public:
  static void Describe(engine::Type<MultiStateEventListener>& type);

 private:
  std::span<const engine::Ref<State>> ListenedStates() const override { return states; }

  std::vector<engine::Ref<State>> states;
};

/// Hears one transition of one machine, before the old state is left.
class StateTransitionListener final : public engine::Component {
 public:
  static void Describe(engine::Type<StateTransitionListener>& type);

  engine::Event<StateTransition> onTransition;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnyTransition(const StateTransition& transition);

  engine::Ref<StateMachineDescription> stateMachine;
  engine::Ref<State> startState;
  engine::Ref<State> endState;
};

}  // namespace sdk::GameState
