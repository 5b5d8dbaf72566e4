#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/type.h"

namespace game {

struct CoralogixConfig {
  static constexpr std::string_view kConfigId = "coralogix";
  static void Describe(engine::Type<CoralogixConfig>& type);

  bool Enabled = false;
  /// The lowest severity that is captured.
  int LogLevel = 0;
  /// In one run of the app.
  int MaxLogs = 0;
  /// So many waiting records are sent at once.
  int ForceSendAmount = 0;
  /// In seconds; counts as at least 1.
  int PollInterval = 0;
  /// For so many seconds after the app's start, every line is sent at once.
  int StartupSinkingGracePeriod = 0;
  // In characters; with 0 the text is left out.
  int MaxStackTraceSize = 0;
  int MaxMessageSize = 0;
};

enum class LogType { Error, Assert, Warning, Log, Exception };

struct CoralogixLogEntryDetails {
  std::optional<std::string> Message;
  std::optional<std::string> Stacktrace;
  std::string ApplicationVersion;
  bool IsDevelopment = false;
  std::string Platform;
  std::optional<std::string> OsVersion;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> UserId;
  std::optional<std::string> CultureName;
  std::optional<double> Value;
};

struct CoralogixLogEntry {
  std::string ApplicationName;
  std::string Module = "client";
  std::int64_t Timestamp = 0;
  CoralogixLogEntryDetails Text;
  int Severity = 5;
};

/// Any thread.
class CoralogixHelper {
 public:
  static int ToSeverityLevel(LogType type);
  static CoralogixLogEntry CreateLogEntry(std::optional<std::string> message, std::optional<std::string> stackTrace,
                                          LogType type);
  /// The body of an upload. Absent members are left out, and a metric's value has exactly two decimals.
  static std::string Serialize(std::span<const CoralogixLogEntry> entries);
};

}  // namespace game
