/*
 * Looks up values stored by key as std::any and renders them as JSON, both for export and for the
 * log entry about a type mismatch.
 */
#include "sdk/core/windows/generic_data_container.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

// The casts match exact types only, so a double or a const char* becomes null just as a callback
// does.
engine::Json JsonOf(const std::any& value) {
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  if (const auto* whole = std::any_cast<int>(&value)) return *whole;
  if (const auto* real = std::any_cast<float>(&value)) return engine::JsonFromFloat(*real);
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  return nullptr;
}

}  // namespace

const std::any* GenericDataContainer::Find(const std::string& key, const std::type_info& type) const {
  const auto entry = m_keyValues.find(key);
  if (entry == m_keyValues.end()) return nullptr;
  // Nothing is converted: asking for a float under a key that holds an int gives null and an
  // error.
  if (entry->second.type() == type) return &entry->second;
  engine::Log::Error(
      "[ERROR] Can't get value from the data container; Given Type: {0} Object Type: {1} Key: {2} Value: {3}",
      type.name(), entry->second.type().name(), key, engine::DumpJson(JsonOf(entry->second)));
  return nullptr;
}

std::string GenericDataContainer::ToJson() const {
  engine::Json object = engine::Json::object();
  for (const auto& [key, value] : m_keyValues) object[key] = JsonOf(value);
  return engine::DumpJson(object);
}

}  // namespace sdk
