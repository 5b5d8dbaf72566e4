#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/core/scene/state_machine/state_machine_runner.h"

namespace sdk::GameState {

/// Runs a state machine for as long as its scene is open. It starts before the scene's ordinary components do.
class StateMachineManager final : public engine::Component {
 public:
  static void Describe(engine::Type<StateMachineManager>& type);

  /// Null before the start, and when there is no machine to run.
  StateMachineRunner* Runner() const { return _runner.get(); }

  engine::Ref<StateMachineDescription> description;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::unique_ptr<StateMachineRunner> _runner;
};

}  // namespace sdk::GameState
