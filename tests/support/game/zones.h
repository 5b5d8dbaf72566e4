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

/// The local time that the device's clock shows.
inline engine::DateTime DeviceLocal() {
  const engine::DateTime utc = engine::Clock::UtcNow();
  return utc + engine::Clock::UtcOffset(utc);
}

}  // namespace tests
