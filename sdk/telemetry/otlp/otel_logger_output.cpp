/*
 * Turns batches of log messages into OpenTelemetry log documents and posts them in the background.
 * A push first checks that exporting is on and possible, then filters and converts the messages,
 * counts the resulting records against the limit and hands the JSON to the relay. Nothing is
 * queued: messages pushed before initialization or without a network are not sent later.
 */
#include "sdk/telemetry/otlp/otel_logger_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/app/network_information.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/telemetry/otlp/document_json.h"

namespace sdk {
namespace {

// A negative limit counts as 0.
std::string Trim(std::string_view value, int maxLength) {
  return std::string(engine::CutToCharacters(value, std::max(maxLength, 0)));
}

// The numbers follow OpenTelemetry's severity scale. An error that has an exception but no text of
// its own gets 21, the start of the fatal range; with text it is an ordinary error, 17. A level
// outside the enum gives 0, unspecified.
int ToSeverityNumber(const LogMessage& message) {
  switch (message.Level) {
    case LogLevel::Trace:
      return 1;
    case LogLevel::Info:
      return 9;
    case LogLevel::Warning:
      return 13;
    case LogLevel::Error:
      return message.Message.empty() && message.Exception ? 21 : 17;
  }
  return 0;
}

// Message and exception share one limit: at 200 characters, a message of 150 leaves 49 for the
// exception after the line break.
otlp::LogRecordBody CreateBody(const LogMessage& message, int maxLength) {
  if (!message.Exception) return {Trim(message.Message, maxLength)};
  return {Trim(fmt::format("{0}\n{1}", message.Message, ExceptionInfo::Of(message.Exception).FullText()), maxLength)};
}

otlp::LogRecord CreateLogRecord(const LogMessage& message, const OtelLoggerConfig& config) {
  otlp::LogRecord record{otlp::ToUnixNano(message.Timestamp), ToSeverityNumber(message),
                         CreateBody(message, config.MaxMessageLength)};
  if (!message.Category().empty()) record.Attributes.emplace_back("log.category", message.Category());
  const std::string stack = message.StackTrace ? Trim(message.StackTrace->ToText(), config.MaxStackTraceLength) : "";
  if (!stack.empty()) record.Attributes.emplace_back("log.stack", stack);
  return record;
}

otlp::LogsData CreateLogsData(std::span<const LogMessage> messages, const OtelLoggerConfig& config) {
  otlp::LogsData data;
  otlp::ResourceLogs& entry = data.ResourceLogs.emplace_back();
  entry.Resources.Attributes = {{"app", config.AppName}, {"appVersion", ApplicationInfo::ApplicationVersion()}};
  otlp::ScopeLogs& scope = entry.ScopeLogs.emplace_back();
  for (const LogMessage& message : messages) {
    // The comparison relies on `LogLevel` rising with severity.
    if (message.Level < config.MinimumLogLevel || message.Category() == OtelLoggerOutput::OwnCategory) continue;
    scope.LogRecords.push_back(CreateLogRecord(message, config));
  }
  return data;
}

}  // namespace

void OtelLoggerConfig::Describe(engine::Type<OtelLoggerConfig>& type) {
  type.Field("RecordLogs", &OtelLoggerConfig::RecordLogs);
  type.Base<RelayConfig>();
  type.Field("AppName", &OtelLoggerConfig::AppName);
  type.Field("MinimumLogLevel", &OtelLoggerConfig::MinimumLogLevel);
  type.Field("MaxLogsCount", &OtelLoggerConfig::MaxLogsCount).Mark(ConfigRange{0, 100'000});
  type.Field("MaxMessageLength", &OtelLoggerConfig::MaxMessageLength).Mark(kConfigTextLength);
  type.Field("MaxStackTraceLength", &OtelLoggerConfig::MaxStackTraceLength).Mark(kConfigTextLength);
}

OtelLoggerOutput::OtelLoggerOutput(std::shared_ptr<IConfigHandle<OtelLoggerConfig>> configHandle)
    : _logger(LoggerFactory::Create(OwnCategory)),
      _configHandle(FollowUpdates(std::move(configHandle))),
      _networkInfo(INetworkInformation::Default()) {}

void OtelLoggerOutput::Push(std::span<const LogMessage> messages) {
  const std::shared_ptr<const OtelLoggerConfig> config = _configHandle->Config();
  if (!_initialized || !config->RecordLogs || !_networkInfo->IsNetworkReachable()) return;

  const otlp::LogsData data = CreateLogsData(messages, *config);
  const auto count = static_cast<std::int64_t>(data.GetLogRecordsCount());
  // The sum grows even when the batch is refused, which is what shuts out later ones. With a limit
  // of 10, batches of 6, 3 and 2 give 6, 9 and 11: the third is dropped, and a single record after
  // it makes 12.
  if (count == 0 || (_sentLogsCount += count) > config->MaxLogsCount) return;
  // The task is not awaited, so it works on its own copies of the relay settings, the text and the
  // logger after this method returns.
  otlp::SinkOrDrop(*config, otlp::ToJsonText(data), engine::ExitToken(), _logger, "logs");
}

}  // namespace sdk
