#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "sdk/configuration/config_handle.h"
#include "sdk/telemetry/logging/logger_config.h"
#include "sdk/telemetry/logging/stream_logger.h"

namespace sdk {

class AsyncMessageProcessor;

/// Filters messages by the current "sdk-logger" configuration, adds stack traces and passes them on to the outputs.
/// Without any output it writes everything to the engine's log. Make it with `std::make_shared`.
class FilteredLogStream final : public ILogStream, public std::enable_shared_from_this<FilteredLogStream> {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.Logging.FilteredLogStream";

  FilteredLogStream(std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle, LogOutputs outputs);

  /// Initializes the outputs, and then processes what was logged so far, in order. Main thread.
  void Initialize();
  void Log(LogMessage message) override;

 private:
  void InitializeOutputs(ILogger& logger);
  void QueueForLater(LogMessage message);
  /// Nothing when the early queue is empty, which also ends its use.
  std::optional<LogMessage> TakeEarlyMessage();
  void DoLog(LogMessage message, bool canUseCurrentStack);

  std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle;
  // Neither changes once `Initialize` has made the processor.
  LogOutputs outputs;
  std::shared_ptr<AsyncMessageProcessor> processor;

  std::mutex earlyMutex;
  std::deque<LogMessage> earlyMessages;
  /// Set under `earlyMutex`.
  std::atomic<bool> isRunning = false;
  std::atomic<bool> hasAnnouncedQueueing = false;
};

}  // namespace sdk
