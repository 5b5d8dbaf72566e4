#include "sdk/configuration/config_info.h"

#include "engine/core/global.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/ordered_map.h"
#include "sdk/configuration/config_exceptions.h"

namespace sdk::Configuration {
namespace {

struct Registry {
  std::mutex mutex;
  engine::OrderedMap<const engine::TypeInfo*, ConfigAttribute> attributes;
};

Registry& TheRegistry() {
  struct KeptRegistry {
    Registry registry;
  };
  Registry& registry = engine::Global<KeptRegistry>().registry;
  return registry;
}

std::optional<ConfigAttribute> FindAttribute(const engine::TypeInfo& type) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.attributes.find(&type);
  return found == registry.attributes.end() ? std::nullopt : std::optional(found->second);
}

const char* ReasonAgainst(const engine::TypeInfo& type) {
  if (!type.create) return "Config Type must not be abstract.";
  if (type.asTracked) return "Config Type must not derive from engine::Tracked.";
  return "Config Type must have a ConfigAttribute.";
}

}  // namespace

std::vector<const engine::TypeInfo*> ConfigInfo::ConfigTypes() {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  std::vector<const engine::TypeInfo*> types;
  for (const auto& [type, attribute] : registry.attributes) types.push_back(type);
  return types;
}

ConfigAttribute ConfigInfo::GetConfigAttribute(const engine::TypeInfo& type) {
  if (std::optional<ConfigAttribute> attribute = FindAttribute(type)) return std::move(*attribute);
  // A type that was never registered has only the compiler's name for it.
  throw InvalidConfigTypeException(type.name.empty() ? type.id->name() : type.name, ReasonAgainst(type));
}

bool ConfigInfo::IsValidConfigType(const engine::TypeInfo& type) { return FindAttribute(type).has_value(); }

const engine::TypeInfo* ConfigInfo::GetConfigType(std::string_view id) {
  for (const engine::TypeInfo* type : ConfigTypes()) {
    if (GetConfigAttribute(*type).Id == id) return type;
  }
  return nullptr;
}

void ConfigInfo::Add(const engine::TypeInfo& type, ConfigAttribute attribute) {
  if (type.asTracked) return;
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  registry.attributes.insert({&type, std::move(attribute)});
}

}  // namespace sdk::Configuration
