#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/tasks/cancellation.h"
#include "engine/core/tasks/task.h"
#include "sdk/telemetry/logging/log_output.h"

namespace sdk {

/// Hands messages to the outputs in batches, on the pool: after 100 ms, or as soon as eleven are waiting, or when the
/// app quits. It runs only while there are messages. Any thread may use it; make it with `std::make_shared`.
class AsyncMessageProcessor : public std::enable_shared_from_this<AsyncMessageProcessor> {
 public:
  /// `logger` hears of outputs that become unusable.
  AsyncMessageProcessor(LogOutputs outputs, std::shared_ptr<ILogger> logger);

  void Add(LogMessage message);

  /// The outputs that are still usable, and those of them that consume discarded messages.
  int RegularOutputCount() const { return regularOutputCount; }
  int DiscardedOutputCount() const { return discardedOutputCount; }

 private:
  engine::Task<> StartProcessing();
  engine::Task<> WaitForBatch();
  void Flush();
  /// False, and the worker has ended, when nothing more is waiting.
  bool ContinueWorking();
  /// False when the output has become unusable.
  bool PushTo(ILogOutput& output);
  void CountOutputs();

  std::shared_ptr<ILogger> logger;
  std::atomic<int> regularOutputCount = 0;
  std::atomic<int> discardedOutputCount = 0;

  std::mutex mutex;
  std::vector<LogMessage> buffer;
  bool isWorking = false;
  /// Cancelled to end the worker's wait early.
  engine::CancellationSource wakeUp;

  // The worker's own.
  LogOutputs outputs;
  std::vector<LogMessage> flushBuffer;
  std::vector<LogMessage> nonDiscardedFlushBuffer;
};

}  // namespace sdk
