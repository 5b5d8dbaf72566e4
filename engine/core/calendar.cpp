#include "engine/core/calendar.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct SeenState {
  /// The ticks of the latest instant seen; any thread may raise it.
  std::atomic<std::int64_t> latest = Calendar::kReleaseDate.Ticks();
  /// Whether an earlier start kept the latest time seen.
  std::atomic<bool> isKept = false;
  std::function<void()> keeper;
  std::mutex zonesMutex;
  /// The offset, in minutes, of the zone that each stored wall time was written in.
  std::map<std::string, std::int64_t, std::less<>> zones;
};

SeenState& Seen() { return Global<SeenState>(); }

void Raise(Instant instant) {
  std::atomic<std::int64_t>& latest = Seen().latest;
  std::int64_t seen = latest.load();
  const std::int64_t ticks = instant.Utc().Ticks();
  while (seen < ticks && !latest.compare_exchange_weak(seen, ticks)) {
  }
}

/// The device's clock, when it reads a time at all.
std::optional<Instant> DeviceNow() {
  const Instant device = Instant::FromUtc(Clock::UtcNow());
  if (!Calendar::IsPlausible(device)) return std::nullopt;
  return device;
}

Instant Latest() { return Instant::FromUtc(DateTime::FromTicks(Seen().latest.load())); }

TimeSpan OffsetAt(Instant instant) { return Clock::UtcOffset(instant.Utc()); }

/// A zone in which a date is reckoned: the device's, by its own rules, or one known only by its offset.
using Zone = std::optional<TimeSpan>;
constexpr Zone kDeviceZone = std::nullopt;

/// The zone that a moment was written in: the device's when the device's zone shows that moment with its offset, as it
/// does in every start that has not changed zones; else a zone of that one offset, as the moment is all that is known
/// of it.
Zone ZoneOf(LocalTime moment) {
  if (moment.Offset() == OffsetAt(moment.At())) return kDeviceZone;
  return moment.Offset();
}

/// The date of `instant` in `zone`, with the offset that `zone` has at that instant.
DateTime DateIn(Instant instant, Zone zone) { return (instant.Utc() + zone.value_or(OffsetAt(instant))).Date(); }

/// The hour by which the end of daylight saving lengthens a day.
constexpr TimeSpan kLongestDayMore = TimeSpan::FromHours(1);

/// The instant at which `date` has surely ended in `zone`: in the device's zone, its next midnight with the offset
/// that the zone has then, so that a day that a change of daylight saving lengthens or shortens ends at its own
/// midnight. In a zone known only by one offset, whose rules are not known, its day may have been the longest:
/// hopping to another zone must not shorten it.
Instant MidnightAfter(DateTime date, Zone zone) {
  const DateTime midnight = date.AddDays(1);
  return zone ? Instant::FromUtc(midnight - *zone + kLongestDayMore) : Calendar::FromWall(midnight);
}

/// Whole days from the date of `from` to the date of `to`, both in `zone`: in a zone known only by one offset, a day
/// has surely come only when `MidnightAfter` says so.
int DaysBetween(Instant from, Instant to, Zone zone) {
  const Instant surely = zone ? to - kLongestDayMore : to;
  return (DateIn(surely, zone) - DateIn(from, zone)).Days();
}

}  // namespace

Instant Calendar::Now() {
  if (const std::optional<Instant> device = DeviceNow()) Raise(*device);
  return Latest();
}

LocalTime Calendar::LocalNow() {
  const Instant now = Now();
  if (Seen().keeper) Seen().keeper();
  return InZone(now);
}

Instant Calendar::LatestSeen() {
  if (const std::optional<Instant> device = DeviceNow()) Raise(*device);
  return Latest();
}

void Calendar::Witness(Instant instant) { Raise(instant); }

void Calendar::RestoreLatestSeen(std::optional<Instant> kept) {
  Seen().isKept = kept.has_value();
  if (kept) Raise(*kept);
}

void Calendar::WitnessStored(Instant stored) {
  if (!Seen().isKept) Raise(stored);
}

void Calendar::SetKeeper(std::function<void()> keeper) { Seen().keeper = std::move(keeper); }

bool Calendar::IsDeviceClockPlausible() { return DeviceNow().has_value(); }

LocalTime Calendar::InZone(Instant instant) { return {instant, OffsetAt(instant)}; }

Instant Calendar::FromWall(DateTime wall) {
  // The offset is a function of universal time. Of the instants that the offsets a day before and after give, the
  // earlier that reads back as this wall time; in an hour that the clock skipped, the later one.
  const TimeSpan day = TimeSpan::FromDays(1);
  const TimeSpan before = Clock::UtcOffset(wall - day), after = Clock::UtcOffset(wall + day);
  const DateTime first = wall - std::max(before, after), second = wall - std::min(before, after);
  return Instant::FromUtc(first + Clock::UtcOffset(first) == wall ? first : second);
}

TimeSpan Calendar::OffsetOfWall(DateTime wall) { return wall - FromWall(wall).Utc(); }

LocalTime Calendar::FromStoredWall(DateTime wall, std::string_view name) {
  if (wall == DateTime::Min()) return LocalTime::Min();
  SeenState& seen = Seen();
  const std::lock_guard lock(seen.zonesMutex);
  const auto kept = seen.zones.find(name);
  const TimeSpan offset =
      kept != seen.zones.end() ? TimeSpan::FromMinutes(static_cast<double>(kept->second)) : OffsetOfWall(wall);
  return {Instant::FromUtc(wall - offset), offset};
}

DateTime Calendar::ToStoredWall(LocalTime moment, std::string_view name) {
  SeenState& seen = Seen();
  {
    const std::lock_guard lock(seen.zonesMutex);
    seen.zones.insert_or_assign(std::string(name), static_cast<std::int64_t>(moment.Offset().TotalMinutes()));
  }
  if (seen.keeper) seen.keeper();
  return moment.Wall();
}

std::string Calendar::KeptZones() {
  SeenState& seen = Seen();
  const std::lock_guard lock(seen.zonesMutex);
  std::string text;
  for (const auto& [name, minutes] : seen.zones) text += fmt::format("{}{}={}", text.empty() ? "" : ";", name, minutes);
  return text;
}

void Calendar::RestoreKeptZones(std::string_view text) {
  SeenState& seen = Seen();
  const std::lock_guard lock(seen.zonesMutex);
  for (const std::string_view entry : Split(text, ';')) {
    const std::size_t equals = entry.rfind('=');
    if (equals == std::string_view::npos) continue;
    const std::optional<std::int64_t> minutes = ParseNumber<std::int64_t>(entry.substr(equals + 1));
    // Offsets lie within a day of universal time; anything else is no zone.
    if (!minutes || *minutes < -24 * 60 || *minutes > 24 * 60) continue;
    seen.zones.insert_or_assign(std::string(entry.substr(0, equals)), *minutes);
  }
}

TimeSpan Calendar::Since(Instant moment) { return std::max(Now() - moment, TimeSpan()); }

TimeSpan Calendar::Until(Instant moment) { return std::max(moment - Now(), TimeSpan()); }

TimeSpan Calendar::TimeLeft(Instant start, TimeSpan length) {
  return std::clamp(length - Since(start), TimeSpan(), std::max(length, TimeSpan()));
}

Instant Calendar::NextDate(LocalTime lastPaid) {
  if (lastPaid == LocalTime::Min()) return Instant::Min();
  const Instant paid = lastPaid.At();
  const Zone paidIn = ZoneOf(lastPaid);
  return std::max(MidnightAfter(DateIn(paid, paidIn), paidIn), MidnightAfter(DateIn(paid, kDeviceZone), kDeviceZone));
}

bool Calendar::IsNewDate(LocalTime lastPaid) { return Now() >= NextDate(lastPaid); }

int Calendar::DaysSince(LocalTime moment) {
  const Instant now = Now();
  if (moment == LocalTime::Min() || moment.At() >= now) return 0;
  const int days = std::min(DaysBetween(moment.At(), now, ZoneOf(moment)), DaysBetween(moment.At(), now, kDeviceZone));
  return std::max(days, 0);
}

bool Calendar::Mend(LocalTime& moment, std::string_view name) {
  const Instant latest = LatestSeen();
  if (moment.At() <= latest) return false;
  const LocalTime now = LocalNow();
  Log::Warning("{} is {}, after the latest time seen, {}: it is now {}", name, moment.ToIso(), InZone(latest).ToIso(),
               now.ToIso());
  moment = now;
  return true;
}

bool Calendar::MendStoredWall(DateTime& wall, std::string_view name) {
  const Instant latest = LatestSeen();
  const DateTime latestWall = InZone(latest).Wall();
  if (wall <= latestWall + kWidestZoneSpan) return false;
  const LocalTime now = LocalNow();
  Log::Warning("{} is {}, after the latest time seen, {}: it is now {}", name, wall.ToIso(), latestWall.ToIso(),
               now.Wall().ToIso());
  wall = ToStoredWall(now, name);
  return true;
}

void Calendar::Stamp(LocalTime& stamp) {
  const LocalTime now = LocalNow();
  if (now > stamp) stamp = now;
}

void Calendar::StampPayment(LocalTime& stamp, LocalTime offeredAt) {
  const LocalTime at = offeredAt == LocalTime::Min() ? LocalNow() : offeredAt;
  if (at > stamp) stamp = at;
}

}  // namespace engine
