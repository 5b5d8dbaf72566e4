#include "sdk/analytics/vendors/firebase_bridge.h"

#include "engine/core/log.h"
#include "platform/vendor_analytics.h"

namespace sdk::analytics {

void FirebaseBridgeSettings::Describe(engine::Type<FirebaseBridgeSettings>& type) {
  type.Field("EnableDefaultCrashlyticsUserProperties", &FirebaseBridgeSettings::EnableDefaultCrashlyticsUserProperties);
}

struct FirebaseBridge::State {
  FirebaseStatus status = FirebaseStatus::NotInitialized;
  std::optional<engine::CompletionSource<>> _successfulInitializationTaskSource;
};

FirebaseStatus FirebaseBridge::Status() { return engine::Global<State>().status; }

engine::Task<> FirebaseBridge::TryInitializeAsync() {
  State& state = engine::Global<State>();
  if (state.status == FirebaseStatus::NotInitialized) TriggerInitialization();
  return state._successfulInitializationTaskSource->GetTask();
}

void FirebaseBridge::TriggerInitialization() {
  State& state = engine::Global<State>();
  state.status = FirebaseStatus::Initializing;
  state._successfulInitializationTaskSource.emplace();
  try {
    platform::GetFirebaseSdk().CheckAndFixDependenciesAsync(OnChecked);
  } catch (const std::exception& failure) {
    state.status = FirebaseStatus::Failure;
    engine::Log::Error("Error while resolving Firebase dependencies.\n{}", failure.what());
  }
}

void FirebaseBridge::OnChecked(const std::optional<std::string>& problem) {
  State& state = engine::Global<State>();
  state.status = problem ? FirebaseStatus::NotAvailable : FirebaseStatus::Available;
  if (problem) return engine::Log::Error("Could not resolve all Firebase dependencies: {0}.", *problem);
  state._successfulInitializationTaskSource->TrySetResult();
  Initialized.RaiseGuarded([](const std::exception& failure) { engine::Log::Error(failure.what()); });
}

}  // namespace sdk::analytics
