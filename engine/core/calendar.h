#pragma once

#include <functional>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace engine {

/// The rules of the calendar clock, which every daily and timed feature follows. That clock is the device's, and its
/// owner may set it anywhere, back and forth, between two starts or while the app runs. So:
/// - nothing stored is moved back because the clock stands before it: a wait whose start lies after now has not begun,
///   and a once-a-day grant last paid after today is not due again before a date after that payment's;
/// - the latest time seen never moves back, and a stored moment after it cannot have been written by the game: it is
///   damage, and `Mend` brings it to now;
/// - a wait is measured between instants, so that a change of daylight saving or of time zone moves no timer, while the
///   once-a-day rules compare local calendar dates;
/// - a time left is never negative, nor longer than the wait that it counts down; a count of days is never negative.
/// Moments are local times, as features store them. Each rule reads the clock unless it is given the moment to judge
/// by; given one, it takes both moments in one reckoning, as they stand (both universal times, say).
class Calendar {
 public:
  /// The local time now, for a moment that a feature stores. It raises the latest time seen and hands it to the keeper,
  /// so that what is stored from it is never taken for damage.
  static DateTime Now();
  /// The latest instant (universal time) that the game has seen: now, or a later one seen before, here or in an
  /// earlier start that `Witness` was given.
  static DateTime LatestSeen();
  /// Raises the latest time seen to an instant (universal time) kept from an earlier start.
  static void Witness(DateTime utc);
  /// What keeps the latest time seen for the next start, with the moments that features store: `Now` calls it.
  static void SetKeeper(std::function<void()> keeper);

  /// The instant of a local moment. Of the two that an hour repeated by the end of daylight saving may stand for, the
  /// first: the hour that the clock showed first.
  static DateTime ToUtc(DateTime local);

  /// `moment`, or now when it lies after now.
  static DateTime Past(DateTime moment, DateTime now = Clock::Now());
  /// The time from `moment` to now, between instants; none when it lies after now.
  static TimeSpan Since(DateTime moment);
  static TimeSpan Since(DateTime moment, DateTime now);
  /// The local time at which a wait of `length` from now ends, counted between instants.
  static DateTime LocalIn(TimeSpan length);
  /// The time from now to `moment`, between instants; none when it has passed.
  static TimeSpan Until(DateTime moment);
  /// The whole calendar days from the date of `moment` to today's; none when it lies after today.
  static int DaysSince(DateTime moment, DateTime now = Clock::Now());
  /// Brings a stored moment later than the latest time seen to now, with a warning that names it; true when it did.
  /// A moment after now, and no later than the latest time seen, stays: the feature that stored it waits.
  static bool Mend(DateTime& moment, std::string_view name, DateTime now = Now());
  /// Stamps now on a stamp of the latest time seen, unless it already holds a later one.
  static void Stamp(DateTime& stamp, DateTime now = Now());
  /// Stamps the payment of a grant that was offered at `offeredAt`: the later of that and now, so that a clock set back
  /// between the offer and the claim dates it no earlier than the offer that it answers.
  static void StampPayment(DateTime& stamp, DateTime offeredAt);
  /// Whether a once-a-day grant last paid at `lastPaid` is due: only on a date after the last payment's.
  static bool IsNewDay(DateTime lastPaid, DateTime now = Clock::Now());
  /// The time left of a wait of `length` that began at `start`, within 0..`length`: all of it while `start` lies
  /// after now.
  static TimeSpan TimeLeft(DateTime start, TimeSpan length);
  static TimeSpan TimeLeft(DateTime start, TimeSpan length, DateTime now);
  /// The time left until the next midnight, within 0 to a day.
  static TimeSpan UntilMidnight(DateTime now = Clock::Now());

 private:
  static TimeSpan Between(DateTime startUtc, DateTime endUtc);
};

}  // namespace engine
