#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/data/type.h"

namespace sdk {

/// The limits that the strictest analytics service sets on user properties.
struct AnalyticsPropertiesConfig {
  static constexpr std::size_t kMaxProperties = 25;
  static constexpr std::size_t kMaxNameLength = 24;
  static constexpr std::size_t kMaxValueLength = 36;
  static constexpr char kNamePattern[] = "^[a-zA-Z][a-zA-Z0-9_]*$";
  static constexpr std::array kReservedPrefixes = {"firebase_", "google_", "ga_", "pa_", "pelko_"};
};

/// Facts about the user that go along with every analytics event.
class AnalyticsProperties {
 public:
  static void Describe(engine::Type<AnalyticsProperties>& type);

  const engine::OrderedMap<std::string, std::string>& Properties() const { return properties; }
  /// Without a value the property is removed. What breaks a limit is logged and ignored.
  void SetProperty(const std::string& name, std::optional<std::string> value);
  /// Leaves out the properties, as they were read, that break a limit. Returns how many.
  std::size_t LeaveOutFaulty();

 private:
  std::optional<std::string> FindFault(const std::string& name, const std::optional<std::string>& value) const;

  engine::OrderedMap<std::string, std::string> properties;
};

}  // namespace sdk
