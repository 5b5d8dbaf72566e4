#include "sdk/analytics/vendors/firebase_bridge.h"

#include "engine/core/log.h"
#include "platform/vendor_analytics.h"

namespace sdk::analytics {

void FirebaseBridgeSettings::Describe(engine::Type<FirebaseBridgeSettings>& type) {
  type.Field("EnableDefaultCrashlyticsUserProperties", &FirebaseBridgeSettings::EnableDefaultCrashlyticsUserProperties);
}

engine::Task<> FirebaseBridge::TryInitializeAsync() {
  if (status == FirebaseStatus::NotInitialized) TriggerInitialization();
  return _successfulInitializationTaskSource->GetTask();
}

void FirebaseBridge::TriggerInitialization() {
  status = FirebaseStatus::Initializing;
  _successfulInitializationTaskSource.emplace();
  try {
    platform::GetFirebaseSdk().CheckAndFixDependenciesAsync(OnChecked);
  } catch (const std::exception& failure) {
    status = FirebaseStatus::Failure;
    engine::Log::Error("Error while resolving Firebase dependencies.\n{}", failure.what());
  }
}

void FirebaseBridge::OnChecked(const std::optional<std::string>& problem) {
  status = problem ? FirebaseStatus::NotAvailable : FirebaseStatus::Available;
  if (problem) return engine::Log::Error("Could not resolve all Firebase dependencies: {0}.", *problem);
  _successfulInitializationTaskSource->TrySetResult();
  Initialized.RaiseGuarded([](const std::exception& failure) { engine::Log::Error(failure.what()); });
}

}  // namespace sdk::analytics
