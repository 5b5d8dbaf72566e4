#pragma once

#include "engine/core/tasks/task.h"

namespace sdk {

/// Holds the boot back, just before the privacy flow. Every registered implementation is created and awaited there.
class ISdkInitializationSemaphore {
 public:
  virtual ~ISdkInitializationSemaphore() = default;

  /// Called on the main thread. There is no time limit; a failure is logged and the boot goes on.
  virtual engine::Task<> WaitUntilReady() = 0;
};

}  // namespace sdk
