/*
 * Integer conversion and arithmetic that stop at the limits of the type instead of wrapping. The
 * arithmetic lets the compiler's overflow builtins detect the problem, then picks the limit from
 * the operands' signs.
 */
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace engine {

/// Converts to an integer type, clamping to its range. Fractions are cut toward zero, and NaN gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::floating_point<From>) {
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    // The largest int becomes 2147483648 as a float, so equality must clamp too.
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  } else {
    // Compares by true value across signedness, so -1 becomes 0 for an unsigned target.
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum can only overflow in the direction of `b`.
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Equal signs overflow upwards; a zero operand never gets here.
  return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
