#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

/// A coroutine that waits in step with the frames. Main thread only.
///
/// Calling it does nothing yet: pass the result to `StartRoutine`, which runs it to its first wait at once, or
/// `co_await` it from another routine. An exception travels to the awaiting routine, and is logged if there is none.
/// It takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame self) const noexcept { return self.promise().caller; }
    };

    /// Frames are recycled, so that a steady game allocates none.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  /// An empty routine, which is over at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame || frame.done(); }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// A pause of a routine. It lasts at least until the next frame; routines resume after `OnUpdate`, oldest first.
class [[nodiscard]] Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  bool IsOver() const;

  std::int64_t frameCount = 0;
  double time = 0;
  double realTime = 0;
  bool (*condition)(const void* context) = nullptr;
  const void* context = nullptr;
};

Wait Frames(int count);
Wait NextFrame();
/// Scaled time: it stands still while the game is paused.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

/// `co_await Until([&] { return IsReady(); })` asks now, and then once a frame.
template <class Condition>
class [[nodiscard]] Until {
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's locals stay alive");

 public:
  explicit Until(Condition condition) : condition(condition) {}

  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Frame frame) const {
    Wait wait = NextFrame();
    wait.condition = [](const void* self) { return static_cast<const Until*>(self)->await_ready(); };
    wait.context = this;
    wait.await_suspend(frame);
  }
  void await_resume() const {}

 private:
  Condition condition;
};

/// Names a started routine; harmless once that has ended. `co_await` waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine* run);

  bool IsRunning() const;
  /// A routine that is stopped from inside itself goes on to its next wait and ends there.
  void Stop() const;

  auto operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
  }

 private:
  Ref<RunningRoutine> run;
};

/// Starts a routine that ends with `owner`. A component uses its own `StartRoutine`.
RoutineHandle StartRoutine(const Tracked* owner, Routine routine);

namespace detail {
/// Notes the routine in `list` before its first step, so that whoever keeps the list can stop it even then.
RoutineHandle StartRoutine(const Tracked* owner, Routine routine, std::vector<RoutineHandle>* list);
}  // namespace detail

}  // namespace engine
