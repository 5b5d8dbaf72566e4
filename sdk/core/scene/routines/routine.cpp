/*
 * Runs a list of steps as one engine routine, started on a given component or on the process.
 */
#include "sdk/core/scene/routines/routine.h"

#include "engine/core/log.h"

namespace sdk {
namespace {

engine::Routine RunSteps(std::vector<engine::Routine> steps) {
  for (engine::Routine& step : steps) {
    // Waits before each step but the first, so three steps have two waits between them.
    if (&step != &steps.front()) co_await engine::NextFrame();
    co_await step;
  }
}

}  // namespace

engine::RoutineHandle CoroutineCore::Start(engine::Routine routine, engine::Component* runner) {
  if (runner) return runner->StartRoutine(std::move(routine));
  return engine::StartRoutine(engine::Process(), std::move(routine));
}

Routine&& Routine::Then(engine::Routine step) {
  steps.push_back(std::move(step));
  return std::move(*this);
}

Routine&& Routine::Start() {
  if (std::exchange(isStarted, true)) {
    engine::Log::Error("Resetting a Routine is not supported.");
  } else {
    // The steps move into the running routine, which is why it does not depend on this object
    // afterwards.
    handle = CoroutineCore::Start(RunSteps(std::move(steps)));
  }
  return std::move(*this);
}

}  // namespace sdk
