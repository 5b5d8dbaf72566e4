#pragma once

#include "engine/core/global.h"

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

/// Checks once per app whether the vendor's SDK can be used. Main thread only.
class FirebaseBridge {
 public:
  static FirebaseStatus Status();
  /// Ends once the SDK is available, and otherwise never.
  static engine::Task<> TryInitializeAsync();

  struct InitializedTag;
  static inline engine::GlobalEvent<engine::Event<>, InitializedTag> Initialized;

 private:
  static void TriggerInitialization();
  static void OnChecked(const std::optional<std::string>& problem);

  struct State;
};

}  // namespace sdk::analytics
