/*
 * Entry point of the logging pipeline: it queues messages until `Initialize` has run, then filters
 * them, adds stack traces and hands them to the asynchronous processor. `Initialize` prepares the
 * outputs, creates the processor and drains the early queue; finding that queue empty is what
 * switches `isRunning` on. From then on `Log` goes straight to `DoLog`.
 */
#include "sdk/telemetry/logging/filtered_log_stream.h"

#include <utility>

#include "engine/core/log.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/telemetry/logging/async_message_processor.h"
#include "sdk/telemetry/logging/engine_console_log_output.h"

namespace sdk {
namespace {

/// Lets a stream's own logger log into it without keeping it alive.
class WeakLogStream final : public ILogStream {
 public:
  explicit WeakLogStream(std::weak_ptr<ILogStream> stream) : stream(std::move(stream)) {}

  void Log(LogMessage message) override {
    if (const auto target = stream.lock()) target->Log(std::move(message));
  }

 private:
  std::weak_ptr<ILogStream> stream;
};

std::optional<StackTrace> CreateMessageStackTrace(const LogMessage& message, const StackTraceOptions& options) {
  if (!Includes(options.LogLevelsWithStackTrace, message.Level)) return std::nullopt;
  return StackTrace::Capture(options.EnableFileInfo);
}

}  // namespace

FilteredLogStream::FilteredLogStream(std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle, LogOutputs outputs)
    : configHandle(FollowUpdates(std::move(configHandle))), outputs(std::move(outputs)) {
  this->configHandle->UpdateConfig();
}

void FilteredLogStream::Initialize() {
  if (processor) return;

  // The processor keeps this logger and the stream keeps the processor, so a strong pointer back
  // to the stream would form a cycle that is never freed.
  const auto logger = std::make_shared<StreamLogger>(std::make_shared<WeakLogStream>(weak_from_this()), kTypeName);
  InitializeOutputs(*logger);
  // Must exist before the drain, because `DoLog` uses it, and before `isRunning` lets other
  // threads in. It gets its own copy of `outputs`, so removals by the worker do not touch the
  // stream's list.
  processor = std::make_shared<AsyncMessageProcessor>(outputs, logger);
  while (std::optional<LogMessage> message = TakeEarlyMessage()) DoLog(std::move(*message), false);
}

void FilteredLogStream::InitializeOutputs(ILogger& logger) {
  // Walks backwards so that erasing does not disturb what is still to be visited. If B of A, B, C
  // fails, `erase` returns C and the next decrement reaches A.
  for (auto output = outputs.end(); output != outputs.begin();) {
    --output;
    try {
      (*output)->Initialize();
    } catch (const LogOutputUnusableException&) {
      logger.LogError("Cannot initialize log output of type " + ReflectionUtility::FullNameOf(**output),
                      std::current_exception());
      output = outputs.erase(output);
    }
  }
}

void FilteredLogStream::Log(LogMessage message) {
  if (isRunning) {
    DoLog(std::move(message), true);
  } else {
    QueueForLater(std::move(message));
  }
}

void FilteredLogStream::QueueForLater(LogMessage message) {
  if (!hasAnnouncedQueueing.exchange(true)) {
    engine::Log::Info(
        "Logging before initialization, the logs will be processed after the log factory is initialized.");
  }
  // Captured now, while the logging code is still on the stack; `DoLog` is later called with false
  // and keeps this trace.
  message.StackTrace = CreateMessageStackTrace(message, configHandle->Config()->StackTraceOptions);

  std::unique_lock lock(earlyMutex);
  // Checked again under the lock, since the drain may have ended after the check in `Log`; a
  // message queued then would never be taken.
  if (!isRunning) return earlyMessages.push_back(std::move(message));
  lock.unlock();
  DoLog(std::move(message), false);  // The queue was drained for good in the meantime.
}

std::optional<LogMessage> FilteredLogStream::TakeEarlyMessage() {
  const std::lock_guard lock(earlyMutex);
  if (earlyMessages.empty()) {
    isRunning = true;
    return std::nullopt;
  }
  LogMessage oldest = std::move(earlyMessages.front());
  earlyMessages.pop_front();
  return oldest;
}

void FilteredLogStream::DoLog(LogMessage message, bool canUseCurrentStack) {
  const std::shared_ptr<const LoggerConfig> config = configHandle->Config();
  if (outputs.empty()) {
    return EngineConsoleLogOutput::Log(message, canUseCurrentStack, config->PrefixLogMessageWithItsCategory);
  }

  message.IsDiscarded = config->LogFilter.IsDiscarded(message);
  // Leaves before the stack capture when no output would receive the message.
  if ((message.IsDiscarded ? processor->DiscardedOutputCount() : processor->RegularOutputCount()) == 0) return;
  if (canUseCurrentStack) message.StackTrace = CreateMessageStackTrace(message, config->StackTraceOptions);
  processor->Add(std::move(message));
}

}  // namespace sdk
