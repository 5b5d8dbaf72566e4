#pragma once

// What the app calls to run the SDK: each function once, in this order, on the main thread.

namespace sdk {

/// Registers the types of every SDK module.
void RegisterSdkTypes();
/// The boot's own share of that, for tests that bring their own live-ops, privacy, ads and analytics.
void RegisterCoreTypes();

/// Once the platform services and the data folders are set: creates the container and the configuration.
void OnSubsystemRegistration();
/// Loads the manifest.
void BeforeSplashScreen();
/// Starts the clocks and readies the list of services.
void BeforeSceneLoad();
/// Starts the boot, which goes on in later frames and logs its own failures.
void AfterSceneLoad();

/// After the quit has been raised and the tasks are shut down, while the world and the platform services still exist:
/// lets go of all services.
void Shutdown();

}  // namespace sdk
