/*
 * Builds, filters and compares groups of remote values. The constructor removes overlong texts
 * before it shares the JSON as const, so copies of a group refer to one document that nobody can
 * change.
 */
#include "sdk/liveops/config_group.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::liveops {
namespace {

engine::Json WithoutOverlongTexts(engine::Json config) {
  DropOverlongTexts(config);
  return config;
}

}  // namespace

void DropOverlongTexts(engine::Json& variables) {
  if (!variables.is_object()) return;
  // Only direct members are measured; texts inside nested objects or lists stay. The limit is
  // 262144 bytes: a text of that length is kept and one of 262145 is removed.
  for (auto member = variables.begin(); member != variables.end();) {
    if (member->is_string() && member->get_ref<const std::string&>().size() > kLongestVariableText) {
      // The warning comes first because erasing destroys the key and the text it reads.
      WarnOfOverlongText(member.key(), member->get_ref<const std::string&>().size());
      member = variables.erase(member);
    } else {
      ++member;
    }
  }
}

void WarnOfOverlongText(std::string_view key, std::size_t length) {
  struct Warned {
    std::unordered_set<std::string> keysAndLengths;
  };
  // insert reports false for a pair seen before, which ends the call. The same key with a
  // different length warns again.
  if (!engine::Global<Warned>().keysAndLengths.insert(fmt::format("{}\n{}", key, length)).second) return;
  LoggerFactory::Create("Pelko.Sdk.LiveOps.ConfigGroup")
      ->LogWarning(fmt::format("The remote value {} is a text of {} bytes, longer than the {} that a variable may "
                               "hold: it is not used.",
                               engine::ForLog(key, 100), length, kLongestVariableText));
}

ConfigGroup::ConfigGroup(std::string id, std::optional<std::string> hash, std::optional<std::string> type,
                         engine::Json config)
    : id(std::move(id)),
      hash(std::move(hash)),
      type(std::move(type)),
      config(std::make_shared<const engine::Json>(WithoutOverlongTexts(std::move(config)))) {
  // Read through the accessors because the parameters have the members' names and have already
  // been moved from.
  if (!Config().is_object() && !Config().is_null()) {
    throw std::invalid_argument("The configuration of the group '" + Id() + "' is not a JSON object.");
  }
}

const engine::Json& ConfigGroup::Variables() const {
  // Static, so that the returned reference stays valid after the call.
  static const engine::Json kNone = engine::Json::object();
  return config->is_object() ? *config : kNone;
}

bool ConfigGroup::operator==(const ConfigGroup& other) const {
  if (id != other.id) return false;
  // Two hashes settle the matter without a look at the values. If either is missing, the values
  // are compared in full.
  return hash && other.hash ? hash == other.hash : engine::JsonEquals(*config, *other.config);
}

}  // namespace sdk::liveops
