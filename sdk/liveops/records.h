#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace sdk::liveops {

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
  engine::TimeSpan Duration;
  std::optional<std::string> Error;  ///< Absent on success.
};

}  // namespace sdk::liveops
