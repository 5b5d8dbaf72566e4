#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset.h"

namespace sdk::GameState {

class State;
class StateMachineRunner;

/// Something that happens when a state is entered or left.
class IStateBehaviour {
 public:
  virtual ~IStateBehaviour() = default;

  virtual std::string Name() const = 0;
  virtual void OnEnterState(State& state) = 0;
  virtual void OnExitState(State& state) = 0;
  /// Once for each machine that starts with this behaviour's state among its transitions.
  virtual void Initialize(StateMachineRunner& runner);

 protected:
  engine::Ref<StateMachineRunner> Runner;
};

/// A state of a machine: a name and a list of behaviours.
class State final : public engine::Asset {
 public:
  static void Describe(engine::Type<State>& type);

  void OnEnterState(State& state);
  void OnExitState(State& state);
  void Initialize(StateMachineRunner& runner);

  /// The keys of the `EventProvider<std::string>` events that a `BasicStateBehaviour` raises.
  std::string EnterEventKey() const { return "On" + Name() + "Enter"; }
  std::string ExitEventKey() const { return "On" + Name() + "Exit"; }

 private:
  std::vector<std::unique_ptr<IStateBehaviour>> stateBehaviours;
};

/// Announces its state through the data bank. State listeners only hear states that have one.
class BasicStateBehaviour final : public IStateBehaviour {
 public:
  std::string Name() const override { return "BasicStateBehaviour"; }
  void OnEnterState(State& state) override;
  void OnExitState(State& state) override;
};

/// Calls bindings of its own.
class EventStateBehaviour final : public IStateBehaviour {
 public:
  static void Describe(engine::Type<EventStateBehaviour>& type);

  std::string Name() const override { return _name; }
  void OnEnterState(State&) override { onEnter.Raise(); }
  void OnExitState(State&) override { onExit.Raise(); }

 private:
  std::string _name;
  engine::Event<> onEnter;
  engine::Event<> onExit;
};

/// Enters and leaves another state along with its own.
class NestedState final : public IStateBehaviour {
 public:
  static void Describe(engine::Type<NestedState>& type);

  std::string Name() const override { return "Nested" + state->Name(); }
  void OnEnterState(State&) override { state->OnEnterState(*state); }
  void OnExitState(State&) override { state->OnExitState(*state); }

 private:
  engine::Ref<State> state;
};

}  // namespace sdk::GameState
