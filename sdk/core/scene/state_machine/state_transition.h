/*
 * Defines the edge between two states, with the conditions and the mode that decide how it may be
 * taken. The runner reads the mode, asks ShouldTransition for automatic steps and ignores the
 * conditions for manual ones.
 */
#pragma once

#include <memory>
#include <vector>

#include "sdk/core/scene/state_machine/state.h"

namespace sdk::GameState {

enum class TransitionMode { Automatic, Manual, AutomaticAndManual };

inline engine::EnumInfo DescribeEnum(TransitionMode) {
  // The names stand in the order of the enumerators.
  return {"TransitionMode", {"Automatic", "Manual", "AutomaticAndManual"}};
}

/// A condition of an automatic transition.
class IStateMachineTransitionCompare {
 public:
  virtual ~IStateMachineTransitionCompare() = default;

  virtual bool Value() const = 0;
  /// When a machine starts.
  virtual void Initialize() {}
};

struct StateTransition {
  static void Describe(engine::Type<StateTransition>& type);

  /// Whether any condition holds.
  bool ShouldTransition() const;

  engine::Ref<State> startState;
  engine::Ref<State> endState;
  TransitionMode transitionMode = TransitionMode::Automatic;
  // Owned through unique pointers, which makes a transition movable but not copyable.
  std::vector<std::unique_ptr<IStateMachineTransitionCompare>> transitionConditions;
};

}  // namespace sdk::GameState
