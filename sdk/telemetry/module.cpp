/*
 * Registers the telemetry configurations and the log and metrics outputs with the type system
 * under fixed names.
 */
#include "sdk/telemetry/module.h"

#include "engine/data/type.h"
#include "sdk/configuration/config_info.h"
#include "sdk/telemetry/logging/engine_console_log_output.h"
#include "sdk/telemetry/logging/logger_config.h"
#include "sdk/telemetry/otlp/open_telemetry_metrics_output.h"
#include "sdk/telemetry/otlp/open_telemetry_traces_output.h"
#include "sdk/telemetry/otlp/otel_logger_output.h"

namespace sdk {

void RegisterTelemetryTypes() {
  // These names are spelled out as text, so renaming or moving a C++ class does not change them.
  RegisterConfig<LoggerConfig>("Pelko.Sdk.Logging.LoggerConfig");
  RegisterConfig<OpenTelemetryMetricsConfig>("Pelko.Sdk.OpenTelemetry.OpenTelemetryMetricsConfig");
  RegisterConfig<OtelLoggerConfig>("Pelko.Sdk.OpenTelemetry.OtelLoggerConfig");
  RegisterConfig<OpenTelemetryTracesConfig>("Pelko.Sdk.OpenTelemetry.OpenTelemetryTracesConfig");

  // The second type argument is the interface under which the output is registered: ILogOutput for
  // logs, IMetricsOutput for metrics.
  engine::RegisterType<EngineConsoleLogOutput, ILogOutput>(EngineConsoleLogOutput::kTypeName);
  engine::RegisterType<OtelLoggerOutput, ILogOutput>(OtelLoggerOutput::kTypeName);
  engine::RegisterType<OpenTelemetryMetricsOutput, IMetricsOutput>(OpenTelemetryMetricsOutput::kTypeName);
}

}  // namespace sdk
