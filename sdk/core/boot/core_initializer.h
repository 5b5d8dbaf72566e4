#pragma once

#include "engine/core/tasks/task.h"

namespace sdk {

/// The boot's two phases. They run on the main thread and log their own failures.
class CoreInitializer {
 public:
  /// Starts configuration, logging and metrics, collects the services, runs the privacy flow and loads the
  /// identifiers. However it ends, `BootSignals::PreInitializationCompleted` follows.
  static engine::Task<> FirstInitializationPhaseAsync();
  /// Whether the first phase succeeded, once it has ended. It may be asked before that phase starts.
  static engine::Task<bool> GetFirstInitializationPhaseResultAsync();
  static engine::Task<> SecondInitializationPhaseAsync();

  /// Lets go of what the first phase made.
  static void Shutdown();
};

class CoreAutomaticInitialize {
 public:
  /// Runs the first phase and, unless `PelkoBridge::UseManualInitialization` is set, the second.
  static engine::Task<> Initialize();
};

}  // namespace sdk
