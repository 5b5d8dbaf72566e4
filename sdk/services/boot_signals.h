#pragma once

#include "engine/core/global.h"

#include "engine/core/event.h"

namespace sdk {

/// How far the boot has come, for the modules below the facade; a game asks `PelkoKorvel::Bridge()`.
/// Only the boot writes here. Main thread only.
struct BootSignals {
  /// The first phase is over, whether it succeeded or not.
  struct IsPreInitializationCompletedTag;
  static inline engine::GlobalMember<bool, IsPreInitializationCompletedTag> IsPreInitializationCompleted;
  struct PreInitializationCompletedTag;
  static inline engine::GlobalEvent<engine::Event<>, PreInitializationCompletedTag> PreInitializationCompleted;

  /// Set just before `Events::onInitialized` is raised.
  struct IsInitializedTag;
  static inline engine::GlobalMember<bool, IsInitializedTag> IsInitialized;
};

}  // namespace sdk
