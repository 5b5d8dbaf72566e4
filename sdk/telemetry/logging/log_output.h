#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/telemetry/logging/stack_trace.h"

namespace sdk {

struct LogMessage {
  /// The logger's own category; empty when it has none.
  std::string_view Category() const {
    return SourceCategories->empty() ? std::string_view() : SourceCategories->front();
  }

  std::string Message;
  LogLevel Level = LogLevel::Info;
  std::optional<sdk::StackTrace> StackTrace{};
  /// "A.B.C", "A.B", "A". Never null; the messages of one logger share it.
  std::shared_ptr<const std::vector<std::string>> SourceCategories;
  /// Only the main thread may follow it.
  engine::Ref<const engine::Tracked> Context;
  std::exception_ptr Exception;
  bool IsDiscarded = false;
  engine::DateTime Timestamp;
};

/// Where the logging pipeline delivers.
class ILogOutput {
 public:
  virtual ~ILogOutput() = default;

  /// Whether it also gets what the filter discards. The answer must not change.
  virtual bool ConsumesDiscardedLogs() const { return false; }
  /// Once, before any `Push`. Throwing `LogOutputUnusableException` drops the output.
  virtual void Initialize() = 0;
  /// On the pool, one batch at a time. `LogOutputUnusableException` drops the output; any other exception loses only
  /// this batch.
  virtual void Push(std::span<const LogMessage> messages) = 0;
};

using LogOutputs = std::vector<std::shared_ptr<ILogOutput>>;

class LogOutputUnusableException : public SdkException {
 public:
  explicit LogOutputUnusableException(const std::string& message)
      : SdkException("Pelko.Sdk.Logging.LogOutputUnusableException", message) {}
};

class LogMessageProcessingException : public SdkException {
 public:
  explicit LogMessageProcessingException(const std::string& message)
      : SdkException("Pelko.Sdk.Logging.LogMessageProcessingException", message) {}
};

}  // namespace sdk
