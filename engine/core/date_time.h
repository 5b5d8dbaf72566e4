#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/saturating.h"

namespace engine {

/// A duration in ticks of 100 ns. Construction and arithmetic saturate.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }
  static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

  /// Reads what `ToText` writes.
  static std::optional<TimeSpan> Parse(std::string_view text);
  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToText() const;

  constexpr std::int64_t Ticks() const { return ticks; }

  /// The parts of the duration as a clock shows them; all are negative for a negative one.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks, other.ticks)); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSubtract(ticks, other.ticks)); }
  constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
  constexpr TimeSpan operator*(double factor) const { return From(factor, ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

  // Whole units are multiplied as integers, since a double cannot hold every tick of a long duration.
  static constexpr TimeSpan From(double count, std::int64_t unit) {
    const auto whole = SaturatingCast<std::int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    const auto restTicks = SaturatingCast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5));
    return TimeSpan(SaturatingAdd(SaturatingMultiply(whole, unit), restTicks));
  }

  std::int64_t ticks = 0;
};

/// A moment of the Gregorian calendar, in ticks of 100 ns since the start of year 1, which is also the default value.
/// It carries no time zone. Construction and arithmetic saturate at the years 1 and 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Fields beyond their range carry over. Use `FromFields` for input that must be checked.
  constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
      : DateTime(FromTicks(
            SaturatingMultiply((DaysBefore(year, month) + day - 1) * 86400 + hour * 3600LL + minute * 60LL + second,
                               TimeSpan::kTicksPerSecond))) {}

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return moment;
  }
  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return {1970, 1, 1}; }
  static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch() + TimeSpan::FromTicks(SaturatingMultiply(seconds, TimeSpan::kTicksPerSecond));
  }
  static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch() + TimeSpan::FromTicks(SaturatingMultiply(milliseconds, TimeSpan::kTicksPerMillisecond));
  }
  /// Nothing if the calendar has no such moment.
  static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads "yyyy-MM-dd[THH:mm[:ss[.fraction]][Z|+HH:mm|-HH:mm]]"; a blank may stand for the "T".
  /// A text that names its offset is converted to `targetOffset` from UTC; any other is taken as it stands.
  static std::optional<DateTime> ParseIso(std::string_view text, TimeSpan targetOffset = {});

  /// "2026-01-05T10:00:00.25": the fraction loses its trailing zeros, and is left out when it is zero.
  std::string ToIso() const;
  /// `ToIso` followed by the offset from UTC, "+01:00".
  std::string ToIso(TimeSpan offset) const;
  /// Replaces yyyy, MM, dd, HH, mm, ss and one to seven f (the fraction) in `pattern`, and copies the rest.
  std::string Format(std::string_view pattern) const;

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr int Year() const { return Civil().year; }
  constexpr int Month() const { return Civil().month; }
  constexpr int Day() const { return Civil().day; }
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  /// 0 is Sunday.
  constexpr int DayOfWeek() const { return static_cast<int>((DayNumber() + 1) % 7); }
  /// 1 is the first of January.
  constexpr int DayOfYear() const { return static_cast<int>(DayNumber() - DaysBefore(Year(), 1)) + 1; }
  /// The midnight that starts this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  constexpr std::int64_t UnixSeconds() const { return UnitsSinceEpoch(TimeSpan::kTicksPerSecond); }
  constexpr std::int64_t UnixMilliseconds() const { return UnitsSinceEpoch(TimeSpan::kTicksPerMillisecond); }

  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return FromTicks(SaturatingAdd(ticks, span.Ticks())); }
  constexpr DateTime operator-(TimeSpan span) const { return FromTicks(SaturatingSubtract(ticks, span.Ticks())); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
  // The calendar sums count from 1 March of year 0, which puts the leap day at the end of a year.
  static constexpr std::int64_t kDaysFromMarchToJanuary = 306;

  struct CivilDate {
    int year, month, day;
  };

  static constexpr std::int64_t DaysBeforeMarchOf(std::int64_t year) {
    return year * 365 + year / 4 - year / 100 + year / 400;
  }

  static constexpr std::int64_t DaysBefore(int year, int month) {
    const std::int64_t months = std::int64_t{year} * 12 + month - 3;
    return DaysBeforeMarchOf(months / 12) + (153 * (months % 12) + 2) / 5 - kDaysFromMarchToJanuary;
  }

  constexpr CivilDate Civil() const {
    const std::int64_t days = DayNumber() + kDaysFromMarchToJanuary;
    std::int64_t year = days * 400 / 146'097 + 1;
    while (DaysBeforeMarchOf(year) > days) --year;
    const int dayOfYear = static_cast<int>(days - DaysBeforeMarchOf(year));
    const int month = (5 * dayOfYear + 2) / 153;
    return {static_cast<int>(year) + (month >= 10), (month + 2) % 12 + 1, dayOfYear - (153 * month + 2) / 5 + 1};
  }

  constexpr std::int64_t DayNumber() const { return ticks / TimeSpan::kTicksPerDay; }
  constexpr std::int64_t UnitsSinceEpoch(std::int64_t unit) const { return ticks / unit - UnixEpoch().ticks / unit; }

  std::int64_t ticks = 0;
};

/// An instant: a moment of universal time, whatever zone a clock shows it in. Waits and ages are spans between
/// instants. It is a type of its own so that no wall time (a `DateTime`) is taken for one by mistake.
class Instant {
 public:
  constexpr Instant() = default;
  /// The instant of a universal time.
  static constexpr Instant FromUtc(DateTime utc) { return Instant(utc); }
  static constexpr Instant FromUnixSeconds(std::int64_t seconds) { return Instant(DateTime::FromUnixSeconds(seconds)); }
  static constexpr Instant Min() { return {}; }
  static constexpr Instant Max() { return Instant(DateTime::Max()); }

  /// Reads an ISO text; one that names no offset is taken as universal time.
  static std::optional<Instant> ParseIso(std::string_view text);
  /// "2026-01-05T10:00:00Z"
  std::string ToIso() const { return utc.ToIso() + "Z"; }

  constexpr DateTime Utc() const { return utc; }
  constexpr std::int64_t UnixSeconds() const { return utc.UnixSeconds(); }
  constexpr std::int64_t UnixMilliseconds() const { return utc.UnixMilliseconds(); }

  constexpr auto operator<=>(const Instant&) const = default;
  constexpr Instant operator+(TimeSpan span) const { return Instant(utc + span); }
  constexpr Instant operator-(TimeSpan span) const { return Instant(utc - span); }
  constexpr TimeSpan operator-(Instant other) const { return utc - other.utc; }
  constexpr Instant& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr Instant& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  constexpr explicit Instant(DateTime utc) : utc(utc) {}

  DateTime utc;
};

/// A local time as a zone showed it: an instant, and the offset from universal time of the zone it was read in. This
/// is what the player's files store ("2026-10-25T02:10:00+01:00"), so that the second pass of an hour that the end of
/// daylight saving repeats reads back as itself, and so that a date can be judged in the zone it was written in.
class LocalTime {
 public:
  constexpr LocalTime() = default;
  constexpr LocalTime(Instant instant, TimeSpan offset) : instant(instant), offset(offset) {}
  static constexpr LocalTime Min() { return {}; }

  /// Reads "yyyy-MM-ddTHH:mm:ss[.f]+HH:mm" (or "Z") exactly. A text without an offset is a wall time of some zone:
  /// `zoneOf` gives the offset that it is to be taken in.
  static std::optional<LocalTime> ParseIso(std::string_view text, TimeSpan (*zoneOf)(DateTime wall) = nullptr);
  /// The wall time with its offset; the minimum without one, as the files have always written it.
  std::string ToIso() const;

  constexpr Instant At() const { return instant; }
  constexpr TimeSpan Offset() const { return offset; }
  /// The wall time that the zone showed.
  constexpr DateTime Wall() const { return instant.Utc() + offset; }
  /// The midnight that starts its local date, as a wall time.
  constexpr DateTime Date() const { return Wall().Date(); }

  /// Ordered and equal as instants: the zone only says how the instant was shown.
  constexpr auto operator<=>(const LocalTime& other) const { return instant <=> other.instant; }
  constexpr bool operator==(const LocalTime& other) const { return instant == other.instant; }

 private:
  Instant instant;
  TimeSpan offset;
};

}  // namespace engine
