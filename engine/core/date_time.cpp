/*
 * Reads and writes durations, dates, instants and local times as text. The parsers pull fields
 * from a `Scanner` from left to right and ask it once, after the last field, whether everything
 * matched and nothing was left over. `DateTime::ParseIso` does the work for `Instant` and
 * `LocalTime` too, converting a named offset to the one asked for. In the other direction, `ToIso`
 * builds on `Format` and `FractionDigits`.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t kFractionDigits = 7;

/// Consumes a text from the left. A mismatch is remembered, so callers check once, at the end.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  // A mismatch consumes nothing and is no failure, which lets callers probe for optional parts;
  // `Expect` is the strict form.
  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char expected) { Require(Skip(expected)); }
  void Require(bool condition) { failed |= !condition; }
  bool Succeeded() const { return !failed && rest.empty(); }

  int Number(std::size_t minDigits, std::size_t maxDigits) {
    int value = 0;
    std::size_t count = 0;
    for (; count < maxDigits && AtDigit(); ++count) value = value * 10 + TakeDigit();
    Require(count >= minDigits);
    return value;
  }

  /// Two digits that stay below `limit`.
  int Field(int limit) {
    const int value = Number(2, 2);
    Require(value < limit);
    return value;
  }

  TimeSpan OptionalFraction() {
    if (!Skip('.')) return {};
    Require(AtDigit());
    std::int64_t ticks = 0;
    // The weight reaches 0 after seven digits, so further digits are consumed but add nothing.
    // ".25" gives 2,000,000 + 500,000 ticks.
    for (std::int64_t weight = TimeSpan::kTicksPerSecond / 10; AtDigit(); weight /= 10) ticks += weight * TakeDigit();
    return TimeSpan::FromTicks(ticks);
  }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool failed = false;
};

TimeSpan ScanMinutesAndSeconds(Scanner& scanner) {
  TimeSpan time = TimeSpan::FromMinutes(scanner.Field(60));
  if (!scanner.Skip(':')) return time;
  time += TimeSpan::FromSeconds(scanner.Field(60));
  return time + scanner.OptionalFraction();
}

std::optional<TimeSpan> ScanOffset(Scanner& scanner) {
  if (scanner.Skip('Z')) return TimeSpan();
  const bool negative = scanner.Skip('-');
  // Without a sign nothing has been consumed and nothing has failed: the text simply names no
  // offset. Once a sign is read, a malformed offset fails the scanner.
  if (!negative && !scanner.Skip('+')) return std::nullopt;
  TimeSpan offset = TimeSpan::FromHours(scanner.Field(15));
  scanner.Skip(':');
  offset += TimeSpan::FromMinutes(scanner.Field(60));
  return negative ? -offset : offset;
}

std::string FractionDigits(std::int64_t ticks) {
  return fmt::format("{:07}", std::abs(ticks % TimeSpan::kTicksPerSecond));
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Scanner scanner(text);
  const bool negative = scanner.Skip('-');
  int days = 0;
  int hours = scanner.Number(1, 8);
  // Whether the first number means days or hours shows only at the dot. In "1.02:03:04" the 1
  // moves to `days` and 2 becomes the hours; "25:00" has no dot and fails the check below.
  if (scanner.Skip('.')) days = std::exchange(hours, scanner.Number(1, 2));
  scanner.Require(hours < 24);
  scanner.Expect(':');
  const TimeSpan span = FromDays(days) + FromHours(hours) + ScanMinutesAndSeconds(scanner);
  if (!scanner.Succeeded()) return std::nullopt;
  return negative ? -span : span;
}

std::string TimeSpan::ToText() const {
  // The sign comes from the ticks because every printed part may be zero: minus half a second is
  // "-00:00:00.5000000".
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (ticks % kTicksPerSecond != 0) text += "." + FractionDigits(ticks);
  return text;
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  // The constructor carries excess fields over, so an impossible date comes back changed: 30
  // February 2026 turns into 2 March and is refused.
  const DateTime moment(year, month, day, hour, minute, second);
  const bool carriedOver = moment.Year() != year || moment.Month() != month || moment.Day() != day ||
                           moment.Hour() != hour || moment.Minute() != minute || moment.Second() != second;
  if (carriedOver) return std::nullopt;
  return moment;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, TimeSpan targetOffset) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 4);
  scanner.Expect('-');
  const int month = scanner.Number(2, 2);
  scanner.Expect('-');
  const std::optional<DateTime> date = FromFields(year, month, scanner.Number(2, 2));

  TimeSpan time;
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    time = TimeSpan::FromHours(scanner.Field(24));
    scanner.Expect(':');
    time += ScanMinutesAndSeconds(scanner);
    // May leave `time` negative or beyond a day, and the final sum then changes the date:
    // 00:30+01:00 read for UTC is 23:30 of the day before.
    if (const auto offset = ScanOffset(scanner)) time += targetOffset - *offset;
  }
  if (!date || !scanner.Succeeded()) return std::nullopt;
  return *date + time;
}

std::string DateTime::ToIso() const {
  std::string fraction = FractionDigits(ticks);
  // For a fraction of zeros the search returns `npos`, and adding 1 wraps it to 0, so the whole
  // text is erased.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return Format("yyyy-MM-ddTHH:mm:ss") + (fraction.empty() ? "" : ".") + fraction;
}

std::string DateTime::ToIso(TimeSpan offset) const {
  return fmt::format("{}{}{:02}:{:02}", ToIso(), offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text;
  while (!pattern.empty()) {
    // A run is the longest stretch of one repeated character, and it must equal a field name
    // exactly: "yyyyMMdd" splits into three fields, while a single "M" is copied as it stands.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    const auto* field = std::ranges::find(fields, run, &std::pair<std::string_view, int>::first);
    if (field != std::end(fields)) {
      text += fmt::format("{:0{}}", field->second, run.size());
    } else if (run.front() == 'f' && run.size() <= kFractionDigits) {
      text += FractionDigits(ticks).substr(0, run.size());
    } else {
      text += run;
    }
    pattern.remove_prefix(run.size());
  }
  return text;
}

std::optional<Instant> Instant::ParseIso(std::string_view text) {
  const std::optional<DateTime> utc = DateTime::ParseIso(text);
  if (!utc) return std::nullopt;
  return FromUtc(*utc);
}

std::optional<LocalTime> LocalTime::ParseIso(std::string_view text, TimeSpan (*zoneOf)(DateTime wall)) {
  const std::optional<DateTime> utc = DateTime::ParseIso(text);
  if (!utc) return std::nullopt;
  // A text with an offset reads differently with another target offset; one without reads the same.
  const std::optional<DateTime> shifted = DateTime::ParseIso(text, TimeSpan::FromHours(1));
  if (shifted && *shifted != *utc) {
    // Cutting at the last sign leaves the bare wall time, whose distance from `utc` is the offset:
    // 02:10+01:00 gives 02:10 - 01:10. Without an offset the cut would hit a hyphen of the date,
    // hence the test above.
    const std::optional<DateTime> wall = DateTime::ParseIso(text.substr(0, text.find_last_of("Z+-")));
    return LocalTime(Instant::FromUtc(*utc), wall ? *wall - *utc : TimeSpan());
  }
  // The minimum stays out of the zone conversion, since a negative offset would move it to a later
  // instant that no longer equals `Min()`.
  if (*utc == DateTime::Min()) return LocalTime();
  // Here `utc` holds the wall time as written, so the zone is asked about that and its offset is
  // subtracted to reach the instant.
  const TimeSpan offset = zoneOf ? zoneOf(*utc) : TimeSpan();
  return LocalTime(Instant::FromUtc(*utc - offset), offset);
}

std::string LocalTime::ToIso() const {
  // Equality compares instants only, so the offset needs its own test; a minimum with another
  // offset is written with it.
  if (*this == Min() && offset == TimeSpan()) return Wall().ToIso();
  return Wall().ToIso(offset);
}

}  // namespace engine
