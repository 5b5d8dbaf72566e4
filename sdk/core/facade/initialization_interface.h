#pragma once

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/services/callback_list.h"

namespace sdk {

/// Follows the SDK's boot, which starts by itself once the first scene has loaded. Main thread only.
class IPelkoKorvelInitialization {
 public:
  /// The same list as `Events::onInitialized`.
  CallbackList<>& Initialized();
  /// Asks every attribution and analytics service to log whether it is set up correctly.
  void ValidateIntegration();
  /// True once every service has reported, or a grace period has passed. Offline it stays false.
  bool IsInitialized() const;
  /// True once the first phase, with the privacy flow, is over, whether it succeeded or not.
  bool IsPreInitializationCompleted() const;
  engine::Event<>& PreInitializationCompleted();
  /// The second phase, for a game that set `PelkoBridge::UseManualInitialization`. Runs once; logs its failure.
  virtual engine::Task<> InitializeAsync() = 0;

 protected:
  ~IPelkoKorvelInitialization() = default;
};

}  // namespace sdk
