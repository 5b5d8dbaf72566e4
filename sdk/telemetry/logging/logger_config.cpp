/*
 * Defines the logger's settings, describes their fields for the configuration system, and decides
 * which messages the filter discards. Level sets are bit flags, and both the filter and the stack
 * trace options are tested through `Includes`.
 */
#include "sdk/telemetry/logging/logger_config.h"

#include <stdexcept>

#include "sdk/configuration/serialization/config_range.h"
#include "sdk/telemetry/logging/log_output.h"

namespace sdk {
namespace {

LogLevels FlagOf(LogLevel logLevel) {
  switch (logLevel) {
    case LogLevel::Trace:
      return LogLevels::Trace;
    case LogLevel::Info:
      return LogLevels::Info;
    case LogLevel::Warning:
      return LogLevels::Warning;
    case LogLevel::Error:
      return LogLevels::Error;
  }
  throw std::out_of_range("logLevel is out of range.");
}

}  // namespace

engine::EnumInfo DescribeEnum(LogLevels) {
  using enum LogLevels;
  // The first three names have values equal to their positions, 0 to 2. Warning is 4 at position
  // 3, so from there on the values are given.
  return {"LogLevels",
          {"Nothing", "Trace", "Info", {"Warning", Warning}, {"Error", Error}, {"Everything", Everything}}};
}

// Adding a contained flag changes nothing: for Warning and Error, 12 | 8 stays 12, but 12 | 2 for
// Info gives 14.
bool Includes(LogLevels levels, LogLevel logLevel) { return (levels | FlagOf(logLevel)) == levels; }

void LogFilter::Describe(engine::Type<LogFilter>& type) {
  type.Field("DefaultAllowedLogLevels", &LogFilter::DefaultAllowedLogLevels);
  type.Field("CategorySpecificFilters", &LogFilter::CategorySpecificFilters).Mark(ConfigRange{0, 1000});
}

bool LogFilter::IsDiscarded(const LogMessage& message) const {
  // The categories run from specific to general and the first entry found is final, even against a
  // more permissive default. With the default filters, Trace under "Pelko.Sdk" is discarded
  // although `DefaultAllowedLogLevels` is Everything.
  for (const std::string& category : *message.SourceCategories) {
    const auto entry = CategorySpecificFilters.find(category);
    if (entry != CategorySpecificFilters.end()) return !Includes(entry->second, message.Level);
  }
  return !Includes(DefaultAllowedLogLevels, message.Level);
}

void StackTraceOptions::Describe(engine::Type<StackTraceOptions>& type) {
  type.Field("LogLevelsWithStackTrace", &StackTraceOptions::LogLevelsWithStackTrace);
  type.Field("EnableFileInfo", &StackTraceOptions::EnableFileInfo);
}

void LoggerConfig::Describe(engine::Type<LoggerConfig>& type) {
  type.Field("LogFilter", &LoggerConfig::LogFilter);
  type.Field("StackTraceOptions", &LoggerConfig::StackTraceOptions);
  type.Field("OutputsForDiscardedLogs", &LoggerConfig::OutputsForDiscardedLogs).Mark(kConfigListItems);
  type.Field("PrefixLogMessageWithItsCategory", &LoggerConfig::PrefixLogMessageWithItsCategory);
}

}  // namespace sdk
