/*
 * Builds waits, loops and sequences out of coroutines, several of which look at their condition
 * again on each frame. WhileRunning is the loop beneath While, and Then and Parallel both await
 * their list in order, Parallel after it has started the whole list.
 */
#include "sdk/core/scene/routines/steps.h"

#include "engine/core/clock.h"
#include "engine/core/tasks/task.h"

namespace sdk::Utility {

engine::Routine Action(std::function<void()> action) {
  action();
  co_return;
}

engine::Routine Delay(float amount) {
  // Zero or a negative amount ends the routine without waiting even one frame.
  if (amount > 0) co_await engine::Seconds(amount);
}

engine::Routine If(Condition condition) {
  while (!condition()) co_await engine::NextFrame();
}

engine::Routine WhileRunning(Condition condition, std::function<engine::Routine()> makeRoutine) {
  while (condition()) {
    const std::int64_t firstFrame = engine::Clock::FrameCount();
    engine::Routine round = makeRoutine();
    co_await round;
    // A round that ends in the frame it began in, as one made by Action does, would otherwise
    // repeat within that frame for as long as the condition holds and never let the frame finish.
    if (engine::Clock::FrameCount() == firstFrame) co_await engine::NextFrame();
  }
}

engine::Routine While(Condition condition, std::function<void()> action) {
  // The lambda keeps its own action and hands Action a copy, because it is called again for each
  // round.
  return WhileRunning(std::move(condition), [action = std::move(action)] { return Action(action); });
}

engine::Routine ThreadedAction(std::function<void()> action) {
  const engine::Task<> task = engine::RunOnPool(std::move(action));
  while (!task.IsDone()) co_await engine::NextFrame();
}

engine::Routine Parallel(std::vector<engine::Routine> routines) {
  const engine::Tracked owner;
  std::vector<engine::RoutineHandle> handles;
  for (engine::Routine& routine : routines) handles.push_back(engine::StartRoutine(&owner, std::move(routine)));
  for (const engine::RoutineHandle& handle : handles) co_await handle;
}

engine::Routine Then(std::vector<engine::Routine> routines) {
  for (engine::Routine& routine : routines) co_await routine;
}

}  // namespace sdk::Utility
