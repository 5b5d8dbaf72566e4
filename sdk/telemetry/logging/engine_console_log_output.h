#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "sdk/configuration/config_handle.h"
#include "sdk/telemetry/logging/log_output.h"
#include "sdk/telemetry/logging/logger_config.h"

namespace sdk {

/// Writes messages to the engine's log.
class EngineConsoleLogOutput final : public ILogOutput {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.Logging.EngineConsoleLogOutput";

  explicit EngineConsoleLogOutput(std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle);

  /// With `useCurrentStack` the call comes straight from the code that logs, and no stored trace is added.
  static void Log(const LogMessage& message, bool useCurrentStack, bool addCategoryPrefix);

  void Initialize() override {}
  void Push(std::span<const LogMessage> messages) override;

 private:
  std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle;
};

}  // namespace sdk
