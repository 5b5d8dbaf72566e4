/*
 * Turns each log call into a LogMessage that owns its text and carries the level, context,
 * exception, current UTC time and the logger's categories, then passes it to the shared stream.
 * The category list is built once in the constructor, and every message shares it.
 */
#include "sdk/telemetry/logging/stream_logger.h"

#include <utility>

#include "engine/core/calendar.h"

namespace sdk {
namespace {

std::vector<std::string> WithParents(std::string_view category) {
  std::vector<std::string> categories;
  // Cuts the category at its last dot until nothing is left: "a.b.c" gives "a.b.c", "a.b" and "a",
  // most specific first. An empty category gives an empty list.
  while (!category.empty()) {
    categories.emplace_back(category);
    const std::size_t dot = category.rfind('.');
    category = category.substr(0, dot == std::string_view::npos ? 0 : dot);
  }
  return categories;
}

}  // namespace

StreamLogger::StreamLogger(std::shared_ptr<ILogStream> stream, std::string_view category)
    : stream(std::move(stream)), categories(std::make_shared<std::vector<std::string>>(WithParents(category))) {}

void StreamLogger::Log(LogLevel level, std::string_view message, const engine::Tracked* context,
                       std::exception_ptr exception) {
  stream->Log({.Message = std::string(message),
               .Level = level,
               .SourceCategories = categories,
               .Context = context,
               .Exception = std::move(exception),
               .Timestamp = engine::Calendar::Now().Utc()});
}

}  // namespace sdk
