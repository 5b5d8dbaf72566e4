#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "engine/data/type.h"

namespace sdk::analytics {

struct FirebaseBridgeSettings {
  static constexpr std::string_view kConfigId = "sdk-firebase-bridge";
  static void Describe(engine::Type<FirebaseBridgeSettings>& type);

  bool EnableDefaultCrashlyticsUserProperties = false;
};

enum class FirebaseStatus { NotInitialized, Initializing, Available, NotAvailable, Failure };

/// Checks once per process whether the vendor's SDK can be used. Main thread only.
class FirebaseBridge {
 public:
  static FirebaseStatus Status() { return status; }
  /// Ends once the SDK is available, and otherwise never.
  static engine::Task<> TryInitializeAsync();

  static inline engine::Event<> Initialized;

 private:
  static void TriggerInitialization();
  static void OnChecked(const std::optional<std::string>& problem);

  static inline FirebaseStatus status = FirebaseStatus::NotInitialized;
  static inline std::optional<engine::CompletionSource<>> _successfulInitializationTaskSource;
};

}  // namespace sdk::analytics
