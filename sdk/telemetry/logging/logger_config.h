#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "sdk/configuration/serialization/type_reference.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk {

struct LogMessage;

/// A set of levels. JSON gives one name, or the sum of the flags.
enum class LogLevels : std::int32_t { Nothing = 0, Trace = 1, Info = 2, Warning = 4, Error = 8, Everything = -1 };

engine::EnumInfo DescribeEnum(LogLevels);

constexpr LogLevels operator|(LogLevels a, LogLevels b) {
  return static_cast<LogLevels>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Throws `std::out_of_range` for a number that is no level.
bool Includes(LogLevels levels, LogLevel logLevel);

struct LogFilter {
  static void Describe(engine::Type<LogFilter>& type);

  /// The most specific of the message's categories that has an entry decides.
  bool IsDiscarded(const LogMessage& message) const;

  LogLevels DefaultAllowedLogLevels = LogLevels::Everything;
  std::map<std::string, LogLevels, std::less<>> CategorySpecificFilters;
};

struct StackTraceOptions {
  static void Describe(engine::Type<StackTraceOptions>& type);

  LogLevels LogLevelsWithStackTrace = LogLevels::Warning | LogLevels::Error;
  bool EnableFileInfo = true;
};

struct LoggerConfig {
  static constexpr std::string_view kConfigId = "sdk-logger";
  static constexpr LogLevels kAllButTrace = LogLevels::Info | LogLevels::Warning | LogLevels::Error;
  static void Describe(engine::Type<LoggerConfig>& type);

  sdk::LogFilter LogFilter{.CategorySpecificFilters = {{"Pelko.Sdk", kAllButTrace}, {"PelkoGames", kAllButTrace}}};
  sdk::StackTraceOptions StackTraceOptions;
  /// Has no effect: each output says itself whether it consumes discarded messages.
  std::vector<TypeReference> OutputsForDiscardedLogs;
  bool PrefixLogMessageWithItsCategory = false;
};

}  // namespace sdk
