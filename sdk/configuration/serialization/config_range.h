#pragma once

#include <optional>
#include <string>

#include "engine/data/value_type.h"

namespace sdk {

/// What a field of a configuration accepts, both ends included: the value of a number, or the number of items of a list
/// or a map. As a configuration is read, a value outside it is replaced by the field's default, that is, what the
/// field held before this JSON came; one warning names the configuration, the field and the value, and the other
/// fields are read as usual. Attach it beside the field in its `Describe`:
///
///     type.Field("Attempts", &RetryConfig::Attempts).Mark(ConfigRange{0, 10});
struct ConfigRange {
  double min;
  double max;

  bool Holds(double measure) const { return min <= measure && measure <= max; }

  /// What a range bounds in `value`: a number, or the items of a list or a map, also inside an optional. Nothing for
  /// any other kind, or an empty optional.
  static std::optional<double> Measure(const engine::ValueType& type, const void* value);
  /// A measure as a warning shows it: "12", or "12 items" or "1 item" for a list or a map.
  static std::string MeasureText(const engine::ValueType& type, double measure);
};

// The ranges that several configurations share.
inline constexpr ConfigRange kConfigRatio{0, 1};
/// A delay, a pause or a period in seconds, up to a day.
inline constexpr ConfigRange kConfigDaySeconds{0, 24 * 60 * 60};
/// A list of types, rules or ad units, each of which is looked at again and again.
inline constexpr ConfigRange kConfigListItems{0, 100};
/// A length of text in characters.
inline constexpr ConfigRange kConfigTextLength{0, 100'000};

}  // namespace sdk
