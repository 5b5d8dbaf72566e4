/*
 * Registers a callback with the scheduler and keeps the key, by which the destructor removes it if
 * a scheduler still exists.
 */
#include "engine/core/tasks/timer.h"

#include "engine/core/tasks/scheduler.h"

namespace engine {

Timer::Timer(TimeSpan delay, std::function<void()> onDue)
    : key(detail::Scheduler::Instance().AddTimer(delay.TotalSeconds(), std::move(onDue))) {}

Timer::~Timer() {
  if (detail::Scheduler* const scheduler = detail::Scheduler::Find()) scheduler->RemoveTimer(key);
}

}  // namespace engine
