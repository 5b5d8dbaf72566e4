#pragma once

#include "engine/core/event.h"

namespace sdk {

/// How far the boot has come, for the modules below the facade; a game asks `PelkoKorvel::Bridge()`.
/// Only the boot writes here. Main thread only.
struct BootSignals {
  /// The first phase is over, whether it succeeded or not.
  static inline bool IsPreInitializationCompleted = false;
  static inline engine::Event<> PreInitializationCompleted;

  /// Set just before `Events::onInitialized` is raised.
  static inline bool IsInitialized = false;
};

}  // namespace sdk
