/*
 * Appends recorded calls to a file as JSON lines, under a mutex, until the first failed write ends
 * the recording for good.
 */
#include "platform/desktop/journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/files.h"

namespace platform::desktop {

void Journal::Record(std::string_view service, std::string_view call, const engine::Json& args) {
  std::unique_lock lock(mutex);
  if (!file) return;
  const engine::Json entry = {{"service", service}, {"call", call}, {"args", args}};
  std::error_code error;
  if (engine::AppendToFile(*file, engine::DumpJson(entry) + '\n', &error)) return;
  // With no file, later calls return early, so the warning is logged once.
  file.reset();
  // The mutex is not recursive, so it is released before the call into the log.
  lock.unlock();
  engine::Log::Warning("The journal of platform calls cannot be written, and ends here: {}", error.message());
}

void Journal::Record(std::string_view service, std::string_view call) { Record(service, call, engine::Json::object()); }

}  // namespace platform::desktop
