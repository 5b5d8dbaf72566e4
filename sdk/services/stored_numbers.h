#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/preferences.h"

namespace sdk {

/// A number that the preferences hold as text, since they have no 64-bit kinds. Text that does not parse is absent.
template <class Number = std::int64_t>
std::optional<Number> ReadStoredNumber(std::string_view key) {
  return engine::ParseNumber<Number>(platform::GetPreferences().GetString(key));
}

/// `value`, as read from the preference `key`, held to what the SDK writes there: one outside `lowest` to `highest`
/// (or not a number) is read as the nearer end, with a warning.
template <class Number>
Number HeldTo(std::string_view key, Number value, Number lowest, Number highest) {
  if (value >= lowest && value <= highest) return value;
  const Number held = value > highest ? highest : lowest;
  engine::Log::Warning("The preference {} in the preferences holds {}, out of {} to {}: it is read as {}.", key, value,
                       lowest, highest, held);
  return held;
}

/// The most seconds of play that a count can hold: a century.
inline constexpr std::int64_t kMostPlaySeconds = 100LL * 366 * 24 * 3600;
/// The last second of the year 9999, beyond which no clock gives a time.
inline constexpr std::int64_t kLastUnixSecond = 253'402'300'799;

/// A moment in Unix seconds that the SDK stored; absent, with a warning, when no clock could have given it.
inline std::optional<std::int64_t> ReadStoredMoment(std::string_view key) {
  const std::optional<std::int64_t> moment = ReadStoredNumber(key);
  if (!moment || (*moment >= 0 && *moment <= kLastUnixSecond)) return moment;
  engine::Log::Warning("The preference {} in the preferences holds {}, which is no moment: it is left out.", key,
                       *moment);
  return std::nullopt;
}

template <class Number>
void WriteStoredNumber(std::string_view key, Number value) {
  platform::GetPreferences().SetString(key, engine::NumberText(value));
}

}  // namespace sdk
