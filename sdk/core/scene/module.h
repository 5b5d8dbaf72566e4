#pragma once

// The SDK's building blocks for scenes: pools, scene loading, the data bank and the state machine.
namespace sdk {

void RegisterSceneBlockTypes();

/// Before the first scene: empties the pools, loads the blackboards and makes the loading manager.
void StartSceneBlocks();

}  // namespace sdk
