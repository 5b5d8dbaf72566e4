#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "sdk/configuration/config_handle.h"
#include "sdk/telemetry/logging/log_output.h"
#include "sdk/telemetry/otlp/relay.h"

namespace sdk {

class INetworkInformation;

struct OtelLoggerConfig : RelayConfig {
  static constexpr std::string_view kConfigId = "opentelemetry-logger-config";
  static void Describe(engine::Type<OtelLoggerConfig>& type);

  bool RecordLogs = false;
  std::string AppName;
  LogLevel MinimumLogLevel = LogLevel::Error;
  /// For the whole run of the app.
  int MaxLogsCount = 10;
  /// Both in characters.
  int MaxMessageLength = 200;
  int MaxStackTraceLength = 200;
};

/// Posts each batch's serious messages as one document, without waiting for the answer. The batch that would pass
/// `MaxLogsCount` is dropped whole, and so is every later one.
class OtelLoggerOutput final : public ILogOutput {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.OpenTelemetry.OtelLoggerOutput";
  /// Messages of this category are never exported, or a failing request would cause the next.
  static constexpr std::string_view OwnCategory = kTypeName;

  explicit OtelLoggerOutput(std::shared_ptr<IConfigHandle<OtelLoggerConfig>> configHandle);

  void Initialize() override { _initialized = true; }
  void Push(std::span<const LogMessage> messages) override;

 private:
  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<IConfigHandle<OtelLoggerConfig>> _configHandle;
  std::shared_ptr<INetworkInformation> _networkInfo;
  std::atomic<bool> _initialized = false;
  std::atomic<std::int64_t> _sentLogsCount = 0;
};

}  // namespace sdk
