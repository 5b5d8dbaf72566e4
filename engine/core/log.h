#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

/// "info", "warning" or "error", as a line of the log is labelled.
const char* LogLevelName(LogLevel level);

/// The process's log, written to standard error. Any thread may use it.
///
/// A text without arguments is written as it stands, braces included; with arguments it is a format.
class Log {
 public:
  using Callback = std::function<void(LogLevel level, const std::string& message)>;
  enum class CallbackId : std::uint64_t { kNone };

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::kInfo, message); }
  static void Warning(std::string_view message) { Write(LogLevel::kWarning, message); }
  static void Error(std::string_view message) { Write(LogLevel::kError, message); }

  template <class First, class... Rest>
  static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogLevel::kInfo, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogLevel::kWarning, format, fmt::make_format_args(first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    WriteFormatted(LogLevel::kError, format, fmt::make_format_args(first, rest...));
  }

  /// The number of errors logged since the process started.
  static int ErrorCount();

  /// Keeps messages below `level` off standard error. Callbacks still hear them.
  static void SetConsoleLevel(LogLevel level);

  /// `callback` hears every message, on the thread that logs it. It may log; it does not hear its own messages.
  static CallbackId AddCallback(Callback callback);
  /// Waits for calls that are running on other threads, so what the callback uses may be destroyed afterwards.
  static void RemoveCallback(CallbackId id);

 private:
  static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
};

}  // namespace engine
