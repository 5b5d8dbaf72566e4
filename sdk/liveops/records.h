#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace sdk::liveops {

/// Where the values in force come from. `None` is the fallback of one empty group.
enum class ConfigSource { None, Embedded, LocalCache, Remote };

struct ConfigInfo {
  ConfigSource Source = ConfigSource::None;
};

struct LiveOpsApplication {
  std::optional<std::string> EnvironmentName;
};

struct DebugOptions {
  bool ShowUserAttributesWarnings = false;
};

/// How one configuration request ended, its retries included.
struct CompletedRequestInfo {
  std::string RequestPath;
  std::string UserId;
  engine::TimeSpan Duration{};
  std::optional<std::string> Error{};  ///< Absent on success.
};

}  // namespace sdk::liveops
