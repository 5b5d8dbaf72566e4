#pragma once

#include <ostream>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace engine {
/// Times in the failures of the tests, as texts.
inline void PrintTo(DateTime time, std::ostream* out) { *out << time.ToIso(); }
inline void PrintTo(TimeSpan span, std::ostream* out) { *out << span.TotalHours() << " h"; }
}  // namespace engine

namespace tests {

/// The last Sunday of a month, or the `count`th from its start.
inline engine::DateTime Sunday(int year, int month, int count) {
  engine::DateTime day =
      count > 0 ? engine::DateTime(year, month, 1) : engine::DateTime(year, month + 1, 1).AddDays(-1);
  while (day.DayOfWeek() != 0) day = day.AddDays(count > 0 ? 1 : -1);
  return count > 1 ? day.AddDays(7 * (count - 1)) : day;
}

/// Zones with daylight saving, by their rules since 2007, for a simulated clock: local time minus universal time at a
/// universal time.
inline engine::TimeSpan Berlin(engine::DateTime utc) {
  const int year = utc.Year();
  const bool summer = utc >= Sunday(year, 3, -1).AddHours(1) && utc < Sunday(year, 10, -1).AddHours(1);
  return engine::TimeSpan::FromHours(summer ? 2 : 1);
}

inline engine::TimeSpan NewYork(engine::DateTime utc) {
  const int year = utc.Year();
  const bool summer = utc >= Sunday(year, 3, 2).AddHours(7) && utc < Sunday(year, 11, 1).AddHours(6);
  return engine::TimeSpan::FromHours(summer ? -4 : -5);
}

/// A zone that keeps one offset all year, as `Etc/GMT+12` (UTC-12) to `Etc/GMT-14` (UTC+14) do.
inline engine::SimulatedTime::Zone Fixed(double hours) {
  return [hours](engine::DateTime) { return engine::TimeSpan::FromHours(hours); };
}

/// The local time to start a simulated clock at, so that it stands at the universal time `utc`: the driver takes a
/// local time `wall` as the instant `wall` minus the offset of the zone at `wall`, which in an hour that the end of
/// summer time repeats is not the instant that the wall time had.
inline engine::DateTime WallFor(engine::DateTime utc, const engine::SimulatedTime::Zone& zone) {
  if (!zone) return utc;
  for (const double hours : {0.0, 1.0, -1.0}) {
    const engine::DateTime wall = utc + zone(utc) + engine::TimeSpan::FromHours(hours);
    if (wall - zone(wall) == utc) return wall;
  }
  return utc + zone(utc);
}

/// The local time that the device's clock shows.
inline engine::DateTime DeviceLocal() {
  const engine::DateTime utc = engine::Clock::UtcNow();
  return utc + engine::Clock::UtcOffset(utc);
}

}  // namespace tests
