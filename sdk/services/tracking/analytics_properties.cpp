/*
 * Keeps a set of named user properties within the limits of `AnalyticsPropertiesConfig`. Single
 * changes and properties already held pass the same check, which reports the first broken rule as
 * text or nothing when the change is allowed. The check also looks at what is currently held, so
 * its answer depends on the order in which properties are added.
 */
#include "sdk/services/tracking/analytics_properties.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <utility>

#include "engine/core/text.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

constexpr char kLogCategory[] = "PelkoGames.PelkoKorvel.Analytics";

}  // namespace

void AnalyticsProperties::Describe(engine::Type<AnalyticsProperties>& type) {
  type.Field("Properties", &AnalyticsProperties::properties);
}

void AnalyticsProperties::SetProperty(const std::string& name, std::optional<std::string> value) {
  // A removal is checked as well, so a malformed name is logged even when there is nothing to
  // erase.
  if (const std::optional<std::string> fault = FindFault(name, value)) {
    LoggerFactory::Create(kLogCategory)->LogError(*fault);
  } else if (value) {
    properties[name] = std::move(*value);
  } else {
    properties.erase(name);
  }
}

std::size_t AnalyticsProperties::LeaveOutFaulty() {
  const std::size_t count = properties.size();
  engine::OrderedMap<std::string, std::string> read = std::move(properties);
  // A moved-from container has no promised content, and the refill below must start from an empty
  // one for the limit on the count to work.
  properties.clear();
  for (auto& [name, value] : read) {
    // Each property is checked against those already kept: of 27 otherwise valid ones, the first
    // 25 in iteration order stay and the method returns 2.
    if (!FindFault(name, value)) properties[name] = std::move(value);
  }
  return count - properties.size();
}

std::optional<std::string> AnalyticsProperties::FindFault(const std::string& name,
                                                          const std::optional<std::string>& value) const {
  using Limits = AnalyticsPropertiesConfig;
  static const RE2 kValidName(Limits::kNamePattern);

  if (name.empty()) return "The name of the property can't be null or empty string.";
  if (engine::CountCharacters(name) > Limits::kMaxNameLength) {
    return fmt::format("The name of the property can't be more than {} characters long.", Limits::kMaxNameLength);
  }
  if (value && engine::CountCharacters(*value) > Limits::kMaxValueLength) {
    return fmt::format("The value of the property can't be more than {} characters long.", Limits::kMaxValueLength);
  }
  for (const char* prefix : Limits::kReservedPrefixes) {
    if (name.starts_with(prefix)) return "The prefix of property " + name + " is reserved and can't be used.";
  }
  if (!RE2::FullMatch(name, kValidName)) {
    return fmt::format("The name of the property must match regex: {}", Limits::kNamePattern);
  }
  // Only a new name can exceed the count. With 25 held, overwriting one of them still passes, and
  // so does a removal, which has no value.
  if (value && !properties.contains(name) && properties.size() >= Limits::kMaxProperties) {
    return fmt::format(
        "The property limit has been reached. You can only set up to {} properties. "
        "To delete a property, set its value to null.",
        properties.size());
  }
  return std::nullopt;
}

}  // namespace sdk
