#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/logging/logger.h"
#include "sdk/telemetry/logging/log_output.h"

namespace sdk {

/// Takes the messages of many loggers. Any thread.
class ILogStream {
 public:
  virtual ~ILogStream() = default;

  virtual void Log(LogMessage message) = 0;
};

/// Stamps messages with its category and the time, and hands them to a stream.
class StreamLogger final : public ILogger {
 public:
  StreamLogger(std::shared_ptr<ILogStream> stream, std::string_view category);

  void Log(LogLevel level, std::string_view message, const engine::Tracked* context,
           std::exception_ptr exception) override;

 private:
  std::shared_ptr<ILogStream> stream;
  std::shared_ptr<const std::vector<std::string>> categories;
};

}  // namespace sdk
