#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace engine {

/// The game's clock, and the rules that every daily and timed feature follows. The device's clock is its owner's, who
/// may set it anywhere, back and forth, and change its zone, between two starts or while the app runs. So:
/// - the game's time is an instant that never runs back: the later of the device's clock, as universal time, and the
///   latest time seen. A clock set back makes it stand still until the device catches up; a clock set forward moves it
///   forward. A device clock before this build was made (`kReleaseDate`) is no time at all. Every stamp, launch,
///   payment, wait, time left and count of days reads this clock, and nothing else reads the device's;
/// - waits are spans between instants, so that neither daylight saving nor a change of zone moves a timer;
/// - a date is the local calendar date of an instant in a zone. A once-a-day grant is due only when the date has
///   changed both in the zone that it was paid in and in the zone of now, and a count of days counts a day once it has
///   come in both; so hopping zones pays at most one grant more, however often it is done;
/// - nothing stored is moved back, and a stored moment after the latest time seen cannot have been written by the
///   game: it is damage, and `Mend` brings it to now. A moment that a format keeps without its zone may read up to the
///   widest span of zones later than it was: it is damage only beyond that.
class Calendar {
 public:
  /// The device's clock reads earlier than this only when it is wrong: this build did not exist before it.
  static constexpr DateTime kReleaseDate{2025, 1, 1};
  /// The widest span between two zones' offsets, from UTC-12 to UTC+14.
  static constexpr TimeSpan kWidestZoneSpan = TimeSpan::FromHours(26);

  /// The game's time now: never before `kReleaseDate`, where it stands while no plausible time has been seen. It raises
  /// the latest time seen and hands it to the keeper, so that what is stored from it is never taken for damage.
  static Instant Now();
  /// Now, as the device's zone shows it: what a feature stores.
  static LocalTime LocalNow();
  /// The latest instant that the game has seen: now, or a later one seen before, here or in an earlier start that
  /// `Witness` was given.
  static Instant LatestSeen();
  /// Raises the latest time seen to an instant kept from an earlier start.
  static void Witness(Instant instant);
  /// Takes the latest time seen that an earlier start kept; where none was kept (a data folder from before it), the
  /// moments that `WitnessStored` is given stand for it.
  static void RestoreLatestSeen(std::optional<Instant> kept);
  /// Raises the latest time seen to a moment of the game's own files, when no latest time seen was kept.
  static void WitnessStored(Instant stored);
  /// What keeps the latest time seen for the next start, with the moments that features store: `Now` calls it.
  static void SetKeeper(std::function<void()> keeper);
  /// Whether a reading of the device's clock can be a time at all.
  static bool IsPlausible(Instant device) { return device.Utc() >= kReleaseDate; }
  /// Whether the device's clock reads a time at all now.
  static bool IsDeviceClockPlausible();

  /// An instant as the device's zone shows it.
  static LocalTime InZone(Instant instant);
  /// The instant of a wall time of the device's zone. Of the two that an hour repeated by the end of daylight saving
  /// may stand for, the first; in an hour that the clock skipped, the later reading.
  static Instant FromWall(DateTime wall);
  /// A wall time of the device's zone, with the offset that `FromWall` takes it in.
  static LocalTime AtWall(DateTime wall) { return InZone(FromWall(wall)); }
  /// The offset that a wall time of the device's zone is taken in: that of `FromWall`.
  static TimeSpan OffsetOfWall(DateTime wall);

  /// A moment that a format stores as a bare wall time, read in the zone that `ToStoredWall` kept for `name` (the zone
  /// of the device when none was kept).
  static LocalTime FromStoredWall(DateTime wall, std::string_view name);
  /// The wall time to store for a moment that a format keeps without its zone; the zone is kept for `name`.
  static DateTime ToStoredWall(LocalTime moment, std::string_view name);
  /// The zones kept for stored wall times, as a text for the next start, and back.
  static std::string KeptZones();
  static void RestoreKeptZones(std::string_view text);

  /// The time from `moment` to now; none when it lies after now.
  static TimeSpan Since(Instant moment);
  /// The time from now to `moment`; none when it has passed.
  static TimeSpan Until(Instant moment);
  /// The time left of a wait of `length` that began at `start`, within 0..`length`: all of it while `start` lies
  /// after now.
  static TimeSpan TimeLeft(Instant start, TimeSpan length);

  /// Whether a once-a-day grant last paid at `lastPaid` is due: only when the date has changed both in the zone that
  /// it was paid in and in the zone of now. A grant never paid (the minimum) is due.
  static bool IsNewDate(LocalTime lastPaid);
  /// The instant at which a grant paid at `lastPaid` becomes due.
  static Instant NextDate(LocalTime lastPaid);
  /// The whole days from `moment` to now, a day counted once it has come both in the zone of `moment` and in the zone
  /// of now; none when it lies after now, or is the minimum (no moment yet).
  static int DaysSince(LocalTime moment);

  /// Brings a stored moment later than the latest time seen to now, with a warning that names it; true when it did.
  /// A moment after now, and no later than the latest time seen, stays: the feature that stored it waits.
  static bool Mend(LocalTime& moment, std::string_view name);
  /// The same for a moment stored as a bare wall time of `name`, which is damage only when it lies more than the
  /// widest span of zones after the latest time seen as a wall time of now's zone.
  static bool MendStoredWall(DateTime& wall, std::string_view name);
  /// Stamps now on a stamp of the latest time seen, unless it already holds a later one.
  static void Stamp(LocalTime& stamp);
  /// Stamps the payment of a grant that was offered at `offeredAt`: the offer's moment, so that a grant offered before
  /// midnight and claimed after it is the earlier date's; never earlier than the stamp already holds.
  static void StampPayment(LocalTime& stamp, LocalTime offeredAt);
};

}  // namespace engine
