#include "engine/data/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/number_text.h"

namespace engine {
namespace {

bool LimitDepth(int depth, Json::parse_event_t event, Json&) {
  const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
  if (opens && depth >= kMaxJsonDepth) throw std::length_error("nested too deeply");
  return true;
}

std::string WithoutErrorCode(std::string_view message) {
  const std::size_t end = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
  return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

bool MembersEqual(const Json& a, const Json& b) {
  for (auto member = a.begin(); member != a.end(); ++member) {
    const Json* other = FindMember(b, member.key());
    if (!other || !JsonEquals(*member, *other)) return false;
  }
  return a.size() == b.size();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return std::optional<Json>(std::in_place,
                               Json::parse(text, LimitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const std::exception& failure) {
    if (error) *error = WithoutErrorCode(failure.what());
    return std::nullopt;
  }
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

bool JsonEquals(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) return MembersEqual(a, b);
  if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), JsonEquals);
  return a.is_number_float() == b.is_number_float() && a == b;
}

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
  }
  return nullptr;
}

Json JsonFromFloat(float value) { return ParseNumber<double>(NumberText(value)).value_or(value); }

}  // namespace engine
