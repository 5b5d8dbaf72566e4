#pragma once

#include <functional>
#include <vector>

#include "engine/scene/routine.h"

// Small routines to build larger ones from. Main thread only.
namespace sdk::Utility {

using Condition = std::function<bool()>;

engine::Routine Action(std::function<void()> action);
/// In scaled seconds.
engine::Routine Delay(float amount);
/// Waits until the condition holds.
engine::Routine If(Condition condition);
/// Runs a new routine from `makeRoutine` again and again, each round taking at least a frame.
engine::Routine WhileRunning(Condition condition, std::function<engine::Routine()> makeRoutine);
/// Calls `action` once a frame.
engine::Routine While(Condition condition, std::function<void()> action);
/// Runs `action` on the thread pool and waits for it. Its failure is logged.
engine::Routine ThreadedAction(std::function<void()> action);
/// Ends when all have ended. Stopping it stops them all.
engine::Routine Parallel(std::vector<engine::Routine> routines);
/// One after another.
engine::Routine Then(std::vector<engine::Routine> routines);

/// The list that `Parallel` and `Then` take.
template <std::same_as<engine::Routine>... Routines>
std::vector<engine::Routine> ListOf(Routines... routines) {
  std::vector<engine::Routine> list;
  (list.push_back(std::move(routines)), ...);
  return list;
}

}  // namespace sdk::Utility
