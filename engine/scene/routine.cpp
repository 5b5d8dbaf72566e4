/*
 * Runs coroutines in step with the frames. `StartRoutine` wraps a routine in a run, lists it with
 * the scheduler and polls it at once; after that the scheduler polls it in its phase. A poll
 * resumes the innermost coroutine when its wait is over, and an awaited routine that ends hands
 * control straight back to its caller. A run that ends, is stopped or has lost its owner deletes
 * itself, which empties its entry in the list.
 */
#include "engine/scene/routine.h"

#include <array>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Rounding must not make a wait that is over exactly now last another frame.
constexpr double kTolerance = 1e-6;

/// Freed blocks in lists by size.
class BlockCache {
 public:
  void* Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    Block*& head = heads[ListOf(size)];
    return head ? std::exchange(head, head->next) : ::operator new(ListOf(size) * kGrain);
  }

  // The size must be the one given to `Take`, since it alone picks the list. The link is written
  // into the freed block itself.
  void Give(void* memory, std::size_t size) {
    if (size > kLargest) return ::operator delete(memory);
    Block*& head = heads[ListOf(size)];
    head = new (memory) Block{head};
  }

 private:
  struct Block {
    Block* next;
  };

  static constexpr std::size_t kGrain = 64;
#ifdef __SANITIZE_ADDRESS__
  static constexpr std::size_t kLargest = 0;  // Recycling would hide a use after free.
#else
  static constexpr std::size_t kLargest = 4096;
#endif

  // Rounds up to whole grains: 100 bytes use list 2, whose blocks of 128 serve requests from 65 to
  // 128.
  static std::size_t ListOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

  std::array<Block*, kLargest / kGrain + 1> heads{};
};

constinit BlockCache blocks;

}  // namespace

/// A started routine with the chain of routines that it awaits. It deletes itself when it ends.
class RunningRoutine final : public Tracked {
 public:
  static void* operator new(std::size_t size) { return blocks.Take(size); }
  static void operator delete(void* memory, std::size_t size) { blocks.Give(memory, size); }

  RunningRoutine(const Tracked* owner, Routine routine)
      : owner(owner->GetLifetime()), routine(std::move(routine)), innermost(this->routine.frame) {
    innermost.promise().run = this;
  }

  bool IsStopped() const { return stopped || !owner.IsAlive(); }

  // Called by the coroutine that is about to pause, so that the next poll resumes that one and not
  // the outermost.
  void Suspend(Routine::Frame frame, const Wait& until) {
    innermost = frame;
    wait = until;
  }

  void Poll() {
    if (IsStopped()) return Stop();
    // The condition is the routine's own code, and may stop it.
    executing = true;
    if (wait.IsOver() && !stopped) innermost.resume();
    executing = false;
    if (routine.frame.done()) ReportFailure();
    if (routine.frame.done() || stopped) Stop();
  }

  // During a poll this only sets the flag, and `Poll` deletes the run once control is back: a
  // coroutine must not be destroyed while it runs.
  void Stop() {
    stopped = true;
    // Setting the flag also keeps the destructors of the routine's locals from deleting it a second time.
    if (!std::exchange(executing, true)) delete this;
  }

 private:
  void ReportFailure() const {
    try {
      routine.await_resume();
    } catch (const std::exception& failure) {
      Log::Error("A routine failed: {}", failure.what());
    }
  }

  Lifetime owner;
  Routine routine;
  Routine::Frame innermost;
  Wait wait;
  bool executing = false;
  bool stopped = false;
};

namespace {

class Scheduler final : public Tracked {
 public:
  Scheduler() { World::On(Phase::kRoutines).Subscribe(this, &Scheduler::PollAll); }

  ~Scheduler() override {
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i]) runs[i]->Stop();
    }
  }

  std::vector<Ref<RunningRoutine>> runs;

 private:
  void PollAll() {
    // By index: routines start others.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
      if (RunningRoutine* run = runs[i]) run->Poll();
    }
    // Ended runs are dropped only after the loop, so that indices hold during it.
    std::erase_if(runs, [](const Ref<RunningRoutine>& run) { return !run; });
  }
};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return blocks.Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) { blocks.Give(frame, size); }

Routine::Frame Routine::await_suspend(Frame caller) const {
  // The awaited routine joins the caller's run, so that its own waits reach the same run.
  // Returning its frame starts it at once.
  frame.promise().run = caller.promise().run;
  frame.promise().caller = caller;
  return frame;
}

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->Suspend(frame, *this); }

bool Wait::IsOver() const {
  return Clock::FrameCount() >= frameCount && Clock::Time() >= time &&
         (realTime == 0 || Clock::RealTime() >= realTime) && (!condition || condition(context));
}

Wait Frames(int count) { return {.frameCount = Clock::FrameCount() + std::max(count, 1)}; }

Wait NextFrame() { return Frames(1); }

Wait Seconds(double seconds) {
  // At time 10, half a second gives 10.499999. A negative length counts as 0, which still waits
  // for the next frame.
  return {.frameCount = Clock::FrameCount() + 1, .time = Clock::Time() + std::max(0.0, seconds) - kTolerance};
}

Wait RealSeconds(double seconds) {
  return {.frameCount = Clock::FrameCount() + 1, .realTime = Clock::RealTime() + std::max(0.0, seconds) - kTolerance};
}

RoutineHandle::RoutineHandle(RunningRoutine* run) : run(run) {}

bool RoutineHandle::IsRunning() const { return run && !run->IsStopped(); }

void RoutineHandle::Stop() const {
  if (run) run->Stop();
}

RoutineHandle StartRoutine(const Tracked* owner, Routine routine) {
  return detail::StartRoutine(owner, std::move(routine), nullptr);
}

RoutineHandle detail::StartRoutine(const Tracked* owner, Routine routine, std::vector<RoutineHandle>* list) {
  if (routine.await_ready()) return {};
  auto* run = new RunningRoutine(owner, std::move(routine));
  // The handle is made before the poll, which may already finish the routine and delete the run.
  const RoutineHandle handle(run);
  if (list) list->push_back(handle);
  World::System<Scheduler>().runs.push_back(run);
  run->Poll();
  return handle;
}

}  // namespace engine
