#pragma once

#include <memory>
#include <mutex>
#include <string>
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

/// Made before the boot installs the logging pipeline: writes straight to the engine's log, whatever the level,
/// until a pipeline is installed, and from then on hands each message to a logger of that pipeline, so that what a
/// service made early logs reaches every output, its exporters too.
class FallbackLogger final : public ILogger {
 public:
  explicit FallbackLogger(std::string_view category = {}) : category(category) {}

  void Log(LogLevel level, std::string_view message, const engine::Tracked* context,
           std::exception_ptr exception) override;

 private:
  /// A logger of the installed factory, if one is installed.
  std::shared_ptr<ILogger> Forward();

  const std::string category;
  std::mutex mutex;
  std::weak_ptr<ILoggerFactory> forwardFactory;
  std::shared_ptr<ILogger> forward;
};

class FallbackLoggerFactory final : public ILoggerFactory {
 public:
  std::shared_ptr<ILogger> Create(std::string_view category) override;
};

/// The process's logger factory: the fallback one until the boot installs the logging pipeline. A logger stays with
/// the factory that made it, but for one of the fallback, which follows the pipeline once it is installed. Any
/// thread.
class LoggerFactory {
 public:
  static std::shared_ptr<ILoggerFactory> Instance();
  /// Null brings back the fallback.
  static void SetInstance(std::shared_ptr<ILoggerFactory> factory);

  static std::shared_ptr<ILogger> Create(std::string_view category) { return Instance()->Create(category); }
};

}  // namespace sdk
