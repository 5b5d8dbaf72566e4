/*
 * Turns the variant held by `AnalyticsValue` into text or JSON by trying its alternatives one
 * after another, and writes lists of named values into a JSON object. An empty variant falls
 * through each chain to "no text" or JSON null.
 */
#include "sdk/services/tracking/analytics_value.h"

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace sdk {

std::optional<std::string> AnalyticsValue::ToText() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const auto* number = std::get_if<std::int64_t>(&value)) return engine::NumberText(*number);
  if (const auto* number = std::get_if<float>(&value)) return engine::NumberText(*number);
  if (const auto* number = std::get_if<double>(&value)) return engine::NumberText(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}

engine::Json AnalyticsValue::ToJson() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  // Plain widening to double would bring out the rounding error of the float, 0.10000000149011612
  // for 0.1f.
  if (const auto* number = std::get_if<float>(&value)) return engine::JsonFromFloat(*number);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

void AddParameters(engine::Json& object, const AnalyticsParameters& parameters) {
  // Assignment by name overwrites, so a=1 followed by a=2 leaves 2; a value that holds nothing is
  // still written, as null.
  for (const auto& [name, value] : parameters) object[name] = value.ToJson();
}

}  // namespace sdk
