#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale: "." is the decimal point.

namespace engine {

/// The shortest text that reads back as `value`: "1", "0.1", "1.5E+20", "1E-05", "NaN", "Infinity", "-Infinity".
std::string NumberText(double value);
std::string NumberText(float value);
template <std::integral T>
std::string NumberText(T value) {
  return std::to_string(value);
}

/// Exactly `decimals` decimals. The shortest digits are rounded, halves away from zero, so 1.005 gives "1.01".
/// A result of zero has no sign.
std::string FixedText(double value, int decimals);
std::string FixedText(float value, int decimals);

/// `FixedText` without trailing zeros: "1.5", "2".
std::string TrimmedText(double value, int maxDecimals);
std::string TrimmedText(float value, int maxDecimals);

/// Puts commas between the thousands of a number's text: "1234567.5" gives "1,234,567.5".
std::string GroupThousands(std::string number);

/// Nothing unless all of `text` is one finite decimal number that `T` can hold. A sign is allowed, blanks are not.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::floating_point<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace engine
