/*
 * Builds one filtered stream from the logger configuration's handle and the outputs, and gives
 * every logger it creates a shared pointer to that stream, so loggers remain usable after the
 * factory is gone.
 */
#include "sdk/telemetry/logging/stream_logger_factory.h"

#include <utility>

#include "sdk/configuration/config.h"
#include "sdk/telemetry/logging/filtered_log_stream.h"

namespace sdk {

StreamLoggerFactory::StreamLoggerFactory(const std::shared_ptr<IConfigService>& configService, LogOutputs outputs)
    : stream(std::make_shared<FilteredLogStream>(configService->GetHandle<LoggerConfig>(), std::move(outputs))) {}

void StreamLoggerFactory::Initialize() { stream->Initialize(); }

std::shared_ptr<ILogger> StreamLoggerFactory::Create(std::string_view category) {
  return std::make_shared<StreamLogger>(stream, category);
}

}  // namespace sdk
