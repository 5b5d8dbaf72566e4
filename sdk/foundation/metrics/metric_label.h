/*
 * Pairs a label's name with a value that keeps the type it was given. The constructors turn each
 * kind of text into a std::string, so a label owns its text, and the typed getters share one
 * lookup that does not convert.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

/// A name and one typed value that qualify a measurement: `{"status_code", 200}`.
class MetricLabel {
 public:
  using Variant = std::variant<std::string, int, double, float, bool, std::int64_t>;

  MetricLabel(std::string name, Variant value) : name(std::move(name)), value(std::move(value)) {}
  MetricLabel(std::string name, const char* text) : MetricLabel(std::move(name), Variant(std::string(text))) {}
  // Only an exact string_view matches. As a plain parameter it would make a std::string argument
  // ambiguous, since that converts equally well to Variant.
  template <std::same_as<std::string_view> View>
  MetricLabel(std::string name, View text) : MetricLabel(std::move(name), Variant(std::string(text))) {}

  const std::string& Name() const { return name; }
  const Variant& Value() const { return value; }

  /// Exactly one of these is present.
  std::optional<std::string> StringValue() const { return As<std::string>(); }
  std::optional<int> IntValue() const { return As<int>(); }
  std::optional<double> DoubleValue() const { return As<double>(); }
  std::optional<float> FloatValue() const { return As<float>(); }
  std::optional<bool> BoolValue() const { return As<bool>(); }
  std::optional<std::int64_t> LongValue() const { return As<std::int64_t>(); }

  bool operator==(const MetricLabel&) const = default;

 private:
  template <class T>
  std::optional<T> As() const {
    // The held type must match exactly: for 200 given as an int, IntValue returns 200 and
    // LongValue is empty.
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
  }

  std::string name;
  Variant value;
};

using MetricLabels = std::vector<MetricLabel>;

}  // namespace sdk
