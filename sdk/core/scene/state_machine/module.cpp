/*
 * Registers the state machine's assets, components, behaviours and conditions with the engine by
 * name.
 */
#include "sdk/core/scene/state_machine/module.h"

#include "sdk/core/scene/state_machine/condition_data.h"
#include "sdk/core/scene/state_machine/state_listeners.h"
#include "sdk/core/scene/state_machine/state_machine_manager.h"

namespace sdk::GameState {

void RegisterStateMachineTypes() {
  using engine::RegisterType;
  RegisterType<State>("State");
  // The behaviours pass their interface here because no Describe of theirs names a base.
  // ConditionData names its base in its own Describe and needs no second argument.
  RegisterType<BasicStateBehaviour, IStateBehaviour>("BasicStateBehaviour");
  RegisterType<EventStateBehaviour, IStateBehaviour>("EventStateBehaviour");
  RegisterType<NestedState, IStateBehaviour>("NestedState");
  // One template serves four value types, and each instantiation is a type of its own that needs a
  // separate name.
  RegisterType<ConditionData<bool>>("BoolConditionData");
  RegisterType<ConditionData<int>>("IntConditionData");
  RegisterType<ConditionData<float>>("FloatConditionData");
  RegisterType<ConditionData<std::string>>("StringConditionData");
  RegisterType<StateMachineDescription>("StateMachineDescription");
  RegisterType<StateMachineManager>("StateMachineManager");
  RegisterType<StateEventListener>("StateEventListener");
  RegisterType<MultiStateEventListener>("MultiStateEventListener");
  RegisterType<StateTransitionListener>("StateTransitionListener");
}

}  // namespace sdk::GameState
