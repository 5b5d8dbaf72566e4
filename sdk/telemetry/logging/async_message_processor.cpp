/*
 * Buffers log messages from any thread and delivers them in batches from a single worker coroutine
 * on the pool. `Add` starts the worker when none is running; the worker then waits, flushes and
 * repeats until the buffer is empty. `mutex` guards the buffer, the working flag and the wake-up
 * source, while the outputs and flush buffers belong to the worker and need no lock.
 */
#include "sdk/telemetry/logging/async_message_processor.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {
namespace {

constexpr engine::TimeSpan kProcessingInterval = engine::TimeSpan::FromMilliseconds(100);
constexpr std::size_t kWakeUpCount = 11;

}  // namespace

AsyncMessageProcessor::AsyncMessageProcessor(LogOutputs outputs, std::shared_ptr<ILogger> logger)
    : logger(std::move(logger)), outputs(std::move(outputs)) {
  CountOutputs();
}

void AsyncMessageProcessor::Add(LogMessage message) {
  std::unique_lock lock(mutex);
  buffer.push_back(std::move(message));
  const bool isFull = buffer.size() >= kWakeUpCount;
  const bool wasWorking = std::exchange(isWorking, true);
  // Copied under the lock, since the worker replaces `wakeUp` for each wait, but cancelled after
  // unlocking, so that nothing the cancellation triggers runs with the mutex held.
  const engine::CancellationSource wait = wakeUp;
  lock.unlock();

  if (!wasWorking) StartProcessing();
  if (isFull) wait.Cancel();
}

engine::Task<> AsyncMessageProcessor::StartProcessing() {
  // Keeps the processor alive until the worker ends, even if its owner lets go of it earlier.
  const auto self = shared_from_this();
  co_await engine::ToPool();
  do {
    const engine::Task<> wait = WaitForBatch();
    co_await wait;
    Flush();
  } while (ContinueWorking());
}

engine::Task<> AsyncMessageProcessor::WaitForBatch() {
  const auto source = engine::CancellationSource::Linked(engine::ExitToken());
  {
    const std::lock_guard lock(mutex);
    // Size check and new source share one lock, so no wake-up is lost: a message added earlier is
    // counted here, and one added later cancels this source.
    if (buffer.size() >= kWakeUpCount) co_return;
    wakeUp = source;
  }
  try {
    const engine::Task<> interval = engine::Delay(kProcessingInterval, source.Token());
    co_await interval;
  } catch (const engine::OperationCancelled&) {
    // The batch is full, or the app is quitting.
  }
}

bool AsyncMessageProcessor::ContinueWorking() {
  const std::lock_guard lock(mutex);
  // Decided under the lock that `Add` takes: either the late message is seen here, or `Add` finds
  // the flag false and starts a new worker.
  isWorking = !buffer.empty();
  return isWorking;
}

void AsyncMessageProcessor::Flush() {
  {
    const std::lock_guard lock(mutex);
    // `flushBuffer` is empty here, so the swap empties `buffer` at once and the outputs run
    // without the lock.
    flushBuffer.swap(buffer);
  }
  std::ranges::copy_if(flushBuffer, std::back_inserter(nonDiscardedFlushBuffer),
                       [](const LogMessage& message) { return !message.IsDiscarded; });
  for (auto output = outputs.begin(); output != outputs.end();) {
    output = PushTo(**output) ? output + 1 : outputs.erase(output);
  }
  CountOutputs();
  flushBuffer.clear();
  nonDiscardedFlushBuffer.clear();
}

bool AsyncMessageProcessor::PushTo(ILogOutput& output) {
  try {
    output.Push(output.ConsumesDiscardedLogs() ? flushBuffer : nonDiscardedFlushBuffer);
  } catch (const LogOutputUnusableException&) {
    logger->LogError("Log output of type " + ReflectionUtility::FullNameOf(output) +
                         " threw a LogOutputUnusableException, removing it from log output list.",
                     std::current_exception());
    return false;
  } catch (const std::exception&) {
    // Not through the pipeline, where an output that always fails would feed itself for ever.
    engine::Log::Error(ExceptionInfo::Of(std::current_exception()).FullText());
  }
  return true;
}

void AsyncMessageProcessor::CountOutputs() {
  // Kept as atomics so that logging threads can ask without touching `outputs`, which the worker
  // may be changing.
  regularOutputCount = static_cast<int>(outputs.size());
  discardedOutputCount = static_cast<int>(std::ranges::count_if(outputs, &ILogOutput::ConsumesDiscardedLogs));
}

}  // namespace sdk
