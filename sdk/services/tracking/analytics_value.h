#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/json.h"

namespace sdk {

/// A flag, a number, a text or nothing, attached to an event or to the user.
class AnalyticsValue {
 public:
  AnalyticsValue() = default;
  AnalyticsValue(bool flag) : value(flag) {}
  template <std::integral Integer>
  AnalyticsValue(Integer number) : value(static_cast<std::int64_t>(number)) {}
  AnalyticsValue(float number) : value(number) {}
  AnalyticsValue(double number) : value(number) {}
  AnalyticsValue(std::string text) : value(std::move(text)) {}
  AnalyticsValue(std::string_view text) : value(std::string(text)) {}
  AnalyticsValue(const char* text) : value(std::string(text)) {}
  template <class T>
  AnalyticsValue(const std::optional<T>& optional) {
    if (optional) *this = AnalyticsValue(*optional);
  }

  /// Independent of the locale. Flags read "True" and "False"; nothing has no text.
  std::optional<std::string> ToText() const;
  /// A `float` keeps its own shortest digits: 0.1f is written as 0.1.
  engine::Json ToJson() const;

  bool operator==(const AnalyticsValue&) const = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, float, double, std::string> value;
};

/// Named values in order. Of two with the same name, the later one counts.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Sets one member of the JSON object for each parameter.
void AddParameters(engine::Json& object, const AnalyticsParameters& parameters);

}  // namespace sdk
