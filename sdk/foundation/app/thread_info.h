#pragma once

#include "engine/core/tasks/main_thread.h"

namespace sdk {

/// To get to the main thread, use `engine::MainThread::Post` or `co_await engine::ToMainThread()`.
class ThreadInfo {
 public:
  static bool IsMainThread() { return engine::MainThread::IsCurrent(); }
};

}  // namespace sdk
