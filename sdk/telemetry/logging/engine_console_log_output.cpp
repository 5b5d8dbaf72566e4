/*
 * Turns log messages into text and writes them to the engine's log. `Push` handles batches from
 * the pipeline, and the static `Log` can also be called directly without an instance. The text is
 * built in order: message, exception chain, stored stack trace, and finally the category in front.
 */
#include "sdk/telemetry/logging/engine_console_log_output.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace sdk {
namespace {

engine::LogLevel SeverityOf(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Info:
      return engine::LogLevel::kInfo;
    case LogLevel::Warning:
      return engine::LogLevel::kWarning;
    case LogLevel::Error:
      return engine::LogLevel::kError;
  }
  throw std::out_of_range("level is out of range.");
}

/// The innermost failure comes first.
std::string ExceptionBlock(const std::exception_ptr& exception) {
  const ExceptionInfo info = ExceptionInfo::Of(exception);
  // Recursion puts the root cause on top: an A that was rethrown as B gives "A: ...", then
  // "Rethrow as B: ..." on the next line.
  const std::string cause = info.inner ? ExceptionBlock(info.inner) + "\nRethrow as " : "";
  return fmt::format("{}{}: {}", cause, info.ShortName(), info.message);
}

}  // namespace

EngineConsoleLogOutput::EngineConsoleLogOutput(std::shared_ptr<IConfigHandle<LoggerConfig>> configHandle)
    : configHandle(FollowUpdates(std::move(configHandle))) {}

void EngineConsoleLogOutput::Log(const LogMessage& message, bool useCurrentStack, bool addCategoryPrefix) {
  std::string text = message.Message;
  if (message.Exception) text += (text.empty() ? "" : "\n") + ExceptionBlock(message.Exception);
  if (message.StackTrace && !useCurrentStack) text += '\n' + message.StackTrace->ToText();
  // The arguments are numbered, so category "Net" and text "hi" give "[Net] hi". Only the first
  // line of a longer text gets the prefix.
  if (addCategoryPrefix && !message.Category().empty()) text = fmt::format("[{1}] {0}", text, message.Category());
  engine::Log::Write(SeverityOf(message.Level), text);
}

void EngineConsoleLogOutput::Push(std::span<const LogMessage> messages) {
  const bool addCategoryPrefix = configHandle->Config()->PrefixLogMessageWithItsCategory;
  for (const LogMessage& message : messages) Log(message, false, addCategoryPrefix);
}

}  // namespace sdk
