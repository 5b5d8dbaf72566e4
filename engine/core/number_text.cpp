/*
 * Turns floating-point numbers into text, with `std::to_chars` supplying the shortest digits that
 * read back as the same value. The fixed and trimmed forms round those decimal digits as text, not
 * the binary value behind them. Grouping works on finished text alone.
 */
#include "engine/core/number_text.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
std::string ShortestDigits(T value, std::chars_format format) {
  char buffer[400];  // The longest double in fixed notation takes 327 characters.
  return {buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr};
}

template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const T size = std::abs(value);
  // Zero needs its own test, since it lies below the range written without an exponent.
  if (size == 0 || (size >= T(1e-4) && size < T(1e15))) return ShortestDigits(value, std::chars_format::fixed);
  std::string text = ShortestDigits(value, std::chars_format::scientific);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

// Carries leftwards past the point: "1.09" becomes "1.10", and "9.99" runs out of digits and
// becomes "10.00".
void IncrementLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

template <class T>
std::string Fixed(T value, int decimals) {
  if (!std::isfinite(value)) return Shortest(value);
  std::string text = ShortestDigits(std::abs(value), std::chars_format::fixed);
  if (text.find('.') == std::string::npos) text += '.';

  // For 1.005 and 2 decimals the length is 4, so the cut falls before the "5", and "1.00" is
  // rounded up to "1.01".
  const std::size_t length = text.find('.') + 1 + std::max(decimals, 0);
  const bool roundsUp = length < text.size() && text[length] >= '5';
  text.resize(length, '0');
  if (roundsUp) IncrementLastDigit(text);
  if (text.back() == '.') text.pop_back();

  // Checked after rounding, so that -0.001 with 2 decimals gives "0.00" without a sign.
  const bool isZero = text.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !isZero ? '-' + text : text;
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros at the end count: "100" must stay whole.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string NumberText(double value) { return Shortest(value); }
std::string NumberText(float value) { return Shortest(value); }
std::string FixedText(double value, int decimals) { return Fixed(value, decimals); }
std::string FixedText(float value, int decimals) { return Fixed(value, decimals); }
std::string TrimmedText(double value, int maxDecimals) { return WithoutTrailingZeros(Fixed(value, maxDecimals)); }
std::string TrimmedText(float value, int maxDecimals) { return WithoutTrailingZeros(Fixed(value, maxDecimals)); }

std::string GroupThousands(std::string number) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
  // Working from the right leaves the positions still to come unchanged. The strict comparison
  // keeps a comma from leading: "123456" becomes "123,456".
  while (end > first + 3) {
    end -= 3;
    number.insert(end, 1, ',');
  }
  return number;
}

}  // namespace engine
