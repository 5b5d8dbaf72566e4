#pragma once

#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace engine {

/// The rules of the calendar clock, which every daily and timed feature follows. That clock is the device's, and its
/// owner may set it anywhere, back and forth, between two starts or while the app runs. So:
/// - a moment that a feature stored and that lies after now is taken as now: the clock has been set back since;
/// - a stamp that marks the latest time seen never moves back;
/// - a once-a-day grant is due on a later date than its last payment only, and a payment dated after today was today's;
/// - a time left is never negative, nor longer than the wait that it counts down.
/// Each rule reads `Clock::Now()` unless it is given the moment to judge by.
class Calendar {
 public:
  /// `moment`, or now when it lies after now.
  static DateTime Past(DateTime moment, DateTime now = Clock::Now());
  /// The time from `moment` to now; none when it lies after now.
  static TimeSpan Since(DateTime moment, DateTime now = Clock::Now());
  /// Brings a stored moment that lies after now back to now, with a warning that names it; true when it did.
  static bool Settle(DateTime& moment, std::string_view name, DateTime now = Clock::Now());
  /// Stamps now on a stamp of the latest time seen, unless it already holds a later one.
  static void Stamp(DateTime& stamp, DateTime now = Clock::Now());
  /// Whether a once-a-day grant last paid at `lastPaid` is due: only on a date after the last payment's.
  static bool IsNewDay(DateTime lastPaid, DateTime now = Clock::Now());
  /// The time left of a wait of `length` that began at `start`, within 0..`length`.
  static TimeSpan TimeLeft(DateTime start, TimeSpan length, DateTime now = Clock::Now());
  /// The time left until the next midnight, within 0 to a day.
  static TimeSpan UntilMidnight(DateTime now = Clock::Now());
};

}  // namespace engine
