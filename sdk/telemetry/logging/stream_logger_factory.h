#pragma once

#include <memory>
#include <string_view>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/telemetry/logging/log_output.h"

namespace sdk {

class FilteredLogStream;
class IConfigService;

/// The logging pipeline: all its loggers feed one filtered stream, which they keep alive.
class StreamLoggerFactory final : public ILoggerFactory {
 public:
  StreamLoggerFactory(const std::shared_ptr<IConfigService>& configService, LogOutputs outputs);

  /// Until this is called, messages wait in a queue. Main thread.
  void Initialize();
  std::shared_ptr<ILogger> Create(std::string_view category) override;

 private:
  std::shared_ptr<FilteredLogStream> stream;
};

}  // namespace sdk
