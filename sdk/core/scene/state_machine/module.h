#pragma once

namespace sdk::GameState {

void RegisterStateMachineTypes();

}  // namespace sdk::GameState
