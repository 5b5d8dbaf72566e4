#include "sdk/liveops/config_group.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace sdk::liveops {

ConfigGroup::ConfigGroup(std::string id, std::optional<std::string> hash, std::optional<std::string> type,
                         engine::Json config)
    : id(std::move(id)),
      hash(std::move(hash)),
      type(std::move(type)),
      config(std::make_shared<const engine::Json>(std::move(config))) {
  if (!Config().is_object() && !Config().is_null()) {
    throw std::invalid_argument("The configuration of the group '" + Id() + "' is not a JSON object.");
  }
}

const engine::Json& ConfigGroup::Variables() const {
  static const engine::Json kNone = engine::Json::object();
  return config->is_object() ? *config : kNone;
}

bool ConfigGroup::operator==(const ConfigGroup& other) const {
  if (id != other.id) return false;
  return hash && other.hash ? hash == other.hash : engine::JsonEquals(*config, *other.config);
}

}  // namespace sdk::liveops
