#include "app/log_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace app {

LogFile::LogFile(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / kName;
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
  file.reset(std::fopen(path.c_str(), "w"));
  if (!file) {
    engine::Log::Warning("The log cannot be written to {}: {}. It goes to the terminal alone.", path.string(),
                         std::strerror(errno));
    return;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::kWarning);
  callback =
      engine::Log::AddCallback([this](engine::LogLevel level, const std::string& message) { Append(level, message); });
}

LogFile::~LogFile() {
  if (!file) return;
  engine::Log::RemoveCallback(callback);
  engine::Log::SetConsoleLevel(engine::LogLevel::kInfo);
}

void LogFile::Append(engine::LogLevel level, const std::string& message) {
  const std::string line = fmt::format("[{}] {}\n", engine::LogLevelName(level), message);
  // A line at a time, so that what a crash leaves is whole up to its last line.
  const std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), file.get());
  std::fflush(file.get());
}

}  // namespace app
