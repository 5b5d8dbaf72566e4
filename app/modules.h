#pragma once

namespace app {

enum class StartUpPhase {
  kSubsystemRegistration,
  kAfterModulesLoaded,
  kBeforeSplashScreen,
  kBeforeSceneLoad,
  kAfterSceneLoad,
};

/// Lets data name the types of every layer.
void RegisterAllTypes();
/// Calls what the modules do in that phase, lower layers first.
void RunPhase(StartUpPhase phase);
void ShutDownModules();

}  // namespace app
