#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/date_time.h"

namespace engine {

/// Calls a function once, after a span of `Clock::RealTime`, unless it is destroyed before. The call comes on the main
/// thread or on the timers' own and must be brief; destruction does not wait for one that has begun.
class Timer {
 public:
  Timer(TimeSpan delay, std::function<void()> onDue);
  Timer(const Timer&) = delete;
  ~Timer();

 private:
  std::pair<double, std::uint64_t> key;
};

}  // namespace engine
