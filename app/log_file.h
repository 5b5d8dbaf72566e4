#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/files.h"

namespace app {

/// Keeps the whole log of a start in a file, and that of the start before it beside it, and leaves only warnings and
/// errors to the terminal. Each file holds at most `kMostBytes`: a longer log ends with a line that says so. Where the
/// file cannot be written, or while the disk refuses it, the terminal has the whole log, and says why; a line that the
/// disk refused is lost, and the next is tried once again.
/// Make it on the main thread before anything logs, and destroy it after everything that logs has ended.
class LogFile {
 public:
  static constexpr const char* kName = "boltrush.log";
  static constexpr const char* kPreviousName = "boltrush.log.1";
  /// Hours of play at the rate of a busy start.
  static constexpr std::size_t kMostBytes = std::size_t{2} << 20;

  explicit LogFile(const std::filesystem::path& dataFolder);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

 private:
  void Append(engine::LogLevel level, const std::string& message);
  /// False when the disk refused some of `text`.
  bool Write(std::string_view text, std::error_code& error);

  std::mutex mutex;
  std::optional<engine::WritableFile> file;
  std::size_t written = 0;
  /// Lines that the disk refused since the last that it took.
  int refusedLines = 0;
  /// Whether the last write was cut within its line.
  bool cut = false;
  bool full = false;
  engine::Log::CallbackId callback = engine::Log::CallbackId::kNone;
};

}  // namespace app
