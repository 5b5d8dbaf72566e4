/*
 * Joins a replaceable time source to a record of frame time. Real and calendar time are read from
 * the source at each call, and the calendar shift is added to universal time only. `BeginFrame`
 * turns the real time since the previous frame into a capped, scaled delta, and `NextFixedStep`
 * then spends the scaled time in fixed steps. `SetSource` clears both the shift and the frame
 * record.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/global.h"

namespace engine {
namespace {

class SystemTime final : public TimeSource {
 public:
  double RealTime() const override { return SinceBoot() - start; }

  DateTime UtcNow() const override {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto ticks = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(ticks.count());
  }

  TimeSpan UtcOffset(DateTime utc) const override {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
  }

  bool IsSimulated() const override { return false; }

 private:
  // Unlike the steady clock, this one counts while the device sleeps.
  static double SinceBoot() {
    std::timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  double start = SinceBoot();
};

struct ClockState {
  std::shared_ptr<const TimeSource> source = std::make_shared<SystemTime>();
  std::atomic<std::int64_t> calendarShift = 0;
};

ClockState& State() { return Global<ClockState>(); }

std::shared_ptr<const TimeSource>& Source() { return State().source; }

constexpr float kMaxTimeScale = 10;
constexpr float kSmoothing = 0.2f;
/// Rounding must not put a step that is due exactly now off until the next frame.
constexpr double kTolerance = 1e-7;

}  // namespace

Clock::Frame& Clock::CurrentFrame() { return Global<Frame>(); }

DateTime SimulatedTime::UtcNow() const { return start.AddSeconds(elapsed); }

// A scale that is negative or not a number fails the comparison and becomes 0, which stops scaled
// time and the fixed steps.
void Clock::SetTimeScale(float scale) { CurrentFrame().timeScale = scale > 0 ? std::min(scale, kMaxTimeScale) : 0; }

double Clock::RealTime() { return Source()->RealTime(); }

DateTime Clock::UtcNow() { return Source()->UtcNow() + TimeSpan::FromTicks(State().calendarShift); }

TimeSpan Clock::UtcOffset(DateTime utc) { return Source()->UtcOffset(utc); }

bool Clock::IsSimulated() { return Source()->IsSimulated(); }

void Clock::SetSource(std::shared_ptr<const TimeSource> source) {
  Source() = std::move(source);
  State().calendarShift = 0;
  // The source must be replaced before this reads it, or the next frame would measure the gap
  // between two unrelated clocks.
  CurrentFrame() = {.realTime = RealTime()};
}

void Clock::ShiftCalendar(TimeSpan shift) {
  std::atomic<std::int64_t>& calendarShift = State().calendarShift;
  calendarShift = SaturatingAdd(calendarShift.load(), shift.Ticks());
}

void Clock::BeginFrame() {
  Frame& frame = CurrentFrame();
  const double now = RealTime();
  // The exchange stores the uncapped reading, so time beyond the cap is dropped and not made up
  // later: a pause of 5 s counts 1/3 s.
  const double unscaled = std::min<double>(now - std::exchange(frame.realTime, now), kMaxFrameTime);
  const double scaled = unscaled * frame.timeScale;
  ++frame.count;
  frame.unscaledTime += unscaled;
  frame.time += scaled;
  frame.unscaledDeltaTime = static_cast<float>(unscaled);
  frame.deltaTime = frame.wholeDeltaTime = static_cast<float>(scaled);
  // The first frame is taken whole; later ones close a fifth of the gap, so 0.020 moves to 0.022
  // when a frame takes 0.030.
  frame.smoothDeltaTime += (frame.deltaTime - frame.smoothDeltaTime) * (frame.count == 1 ? 1 : kSmoothing);
}

bool Clock::NextFixedStep() {
  Frame& frame = CurrentFrame();
  const bool isDue = frame.fixedTime + kFixedStep <= frame.time + kTolerance;
  if (isDue) frame.fixedTime += kFixedStep;
  // The call that returns false puts the frame's own delta back, so a loop over the steps must run
  // until then.
  frame.deltaTime = isDue ? kFixedStep : frame.wholeDeltaTime;
  return isDue;
}

}  // namespace engine
