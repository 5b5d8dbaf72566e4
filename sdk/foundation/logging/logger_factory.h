#pragma once

#include <memory>
#include <string_view>

#include "sdk/foundation/logging/logger.h"

namespace sdk {

/// Makes loggers. Any thread.
class ILoggerFactory {
 public:
  virtual ~ILoggerFactory() = default;

  /// `category` is the dotted full name of the class that logs, such as "Pelko.Sdk.Foundation.DefaultFileSystem".
  virtual std::shared_ptr<ILogger> Create(std::string_view category) = 0;
};

/// Writes straight to the engine's log, whatever the level.
class FallbackLogger final : public ILogger {
 public:
  void Log(LogLevel level, std::string_view message, const engine::Tracked* context,
           std::exception_ptr exception) override;
};

class FallbackLoggerFactory final : public ILoggerFactory {
 public:
  std::shared_ptr<ILogger> Create(std::string_view category) override;
};

/// The process's logger factory: the fallback one until the boot installs the logging pipeline. A logger stays with
/// the factory that made it. Any thread.
class LoggerFactory {
 public:
  static std::shared_ptr<ILoggerFactory> Instance();
  /// Null brings back the fallback.
  static void SetInstance(std::shared_ptr<ILoggerFactory> factory);

  static std::shared_ptr<ILogger> Create(std::string_view category) { return Instance()->Create(category); }
};

}  // namespace sdk
