#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/date_time.h"

namespace engine {

/// Where time comes from. Any thread may ask.
class TimeSource {
 public:
  virtual ~TimeSource() = default;

  /// Seconds since start-up. Never goes back, and runs on in the background.
  virtual double RealTime() const = 0;
  virtual DateTime UtcNow() const = 0;
  /// Local time minus universal time, at the given universal time.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
  virtual bool IsSimulated() const = 0;
};

/// Time that passes only when told to, in a zone without an offset unless it is given one.
class SimulatedTime final : public TimeSource {
 public:
  /// Local time minus universal time, at a universal time.
  using Zone = std::function<TimeSpan(DateTime utc)>;

  explicit SimulatedTime(DateTime start, Zone zone = {}) : start(start), zone(std::move(zone)) {}

  void Advance(double seconds) { elapsed.store(elapsed.load() + seconds); }

  double RealTime() const override { return elapsed; }
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override { return zone ? zone(utc) : TimeSpan(); }
  bool IsSimulated() const override { return true; }

 private:
  DateTime start;
  Zone zone;
  std::atomic<double> elapsed = 0;
};

/// The one clock. Frame time is for the main thread; any thread may read real and calendar time.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame, as after a suspension, counts as this long.
  static constexpr float kMaxFrameTime = 1.0f / 3;

  /// Scaled seconds of this frame; `kFixedStep` during a fixed step.
  static float DeltaTime() { return CurrentFrame().deltaTime; }
  static float UnscaledDeltaTime() { return CurrentFrame().unscaledDeltaTime; }
  static float SmoothDeltaTime() { return CurrentFrame().smoothDeltaTime; }
  /// Scaled seconds from start-up to this frame.
  static double Time() { return CurrentFrame().time; }
  static double UnscaledTime() { return CurrentFrame().unscaledTime; }
  static std::int64_t FrameCount() { return CurrentFrame().count; }

  static float TimeScale() { return CurrentFrame().timeScale; }
  /// Clamped to 0..10. It counts from the next CurrentFrame().
  static void SetTimeScale(float scale);
  static int TargetFrameRate() { return CurrentFrame().targetRate; }
  static void SetTargetFrameRate(int framesPerSecond) { CurrentFrame().targetRate = framesPerSecond; }

  /// Seconds since start-up, now. It runs on in the background.
  static double RealTime();
  /// The device's calendar clock, in universal time, as its owner set it: it may run back or stand anywhere. Only the
  /// game's clock (`Calendar::Now`) and the stand-ins of the device read it; everything else reads the game's.
  static DateTime UtcNow();
  /// Local time minus universal time, at the given universal time.
  static TimeSpan UtcOffset(DateTime utc);
  static bool IsSimulated();

  /// Replaces the system's time and starts frame time afresh. Call before any other thread runs.
  static void SetSource(std::shared_ptr<const TimeSource> source);
  /// Moves the calendar, as a person who sets the device's date does. Real time is not affected.
  static void ShiftCalendar(TimeSpan shift);

 private:
  friend class World;

  struct Frame {
    float deltaTime = 0, wholeDeltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    float timeScale = 1;
    double time = 0, unscaledTime = 0, fixedTime = 0, realTime = 0;
    std::int64_t count = 0;
    int targetRate = 60;
  };

  static void BeginFrame();
  /// Enters the next fixed step of this frame; false, and back in frame time, when none is due.
  static bool NextFixedStep();

  static Frame& CurrentFrame();
};

}  // namespace engine
