#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <string_view>

#include "engine/data/enum_info.h"

namespace engine {
class Tracked;
}

namespace sdk {

enum class LogLevel { Trace = 0, Info = 1000, Warning = 2000, Error = 3000 };

inline engine::EnumInfo DescribeEnum(LogLevel) {
  return {"LogLevel", {"Trace", {"Info", LogLevel::Info}, {"Warning", LogLevel::Warning}, {"Error", LogLevel::Error}}};
}

/// Where one class's messages go; see `LoggerFactory`. Any thread. Logging never throws and never waits for the main
/// thread. A text without arguments is logged as it stands; with arguments it is a format.
class ILogger {
 public:
  virtual ~ILogger() = default;

  /// `context` is the engine object that the message concerns. It and `exception` may be null.
  virtual void Log(LogLevel level, std::string_view message, const engine::Tracked* context,
                   std::exception_ptr exception) = 0;

  void LogTrace(std::string_view message) { Log(LogLevel::Trace, message, nullptr, nullptr); }
  void LogInfo(std::string_view message) { Log(LogLevel::Info, message, nullptr, nullptr); }
  void LogWarning(std::string_view message) { Log(LogLevel::Warning, message, nullptr, nullptr); }
  /// In a catch block: `logger->LogError("Saving failed.", std::current_exception())`.
  void LogError(std::string_view message, std::exception_ptr exception = nullptr) {
    Log(LogLevel::Error, message, nullptr, std::move(exception));
  }
  void LogError(std::exception_ptr exception, const engine::Tracked* context = nullptr) {
    Log(LogLevel::Error, "", context, std::move(exception));
  }

  template <class First, class... Rest>
  void LogTrace(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    LogTrace(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  void LogInfo(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    LogInfo(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  void LogWarning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    LogWarning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  requires(!std::convertible_to<First, std::exception_ptr>) void LogError(fmt::format_string<First, Rest...> format,
                                                                          First&& first, Rest&&... rest) {
    LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
};

}  // namespace sdk
