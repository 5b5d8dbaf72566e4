#pragma once

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"

namespace sdk {

/// Decides when the SDK is initialized: once every service has reported, or the grace period is over. Main thread only.
class InitializationStatus final : public engine::Tracked {
 public:
  static constexpr int INITIALIZATION_GRACE_PERIOD_MS = 5000;

  void SetComponentsToInitialize(int count);
  void OnInnerComponentInitialized();
  engine::Task<> StartInitializationGracePeriod();
  bool IsInitialized() const { return initialized; }

  /// Raised once. A handler's failure is logged.
  engine::Event<> Completed;

 private:
  void Complete();

  int totalComponentsToInitialize = 0;
  int initializedComponents = 0;
  bool initialized = false;
};

}  // namespace sdk
