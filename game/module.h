#pragma once

// What the app calls to run the game: each function once, in this order, on the main thread.
namespace game {

/// Registers the types of every feature.
void RegisterGameTypes();

void AfterModulesLoaded();
void BeforeSceneLoad();
void AfterSceneLoad();

}  // namespace game
