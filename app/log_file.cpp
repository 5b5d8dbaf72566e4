#include "app/log_file.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace app {
namespace {

std::string Line(engine::LogLevel level, std::string_view message) {
  return fmt::format("[{}] {}\n", engine::LogLevelName(level), message);
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / kName;
  std::error_code error;
  engine::KeepWithinDataFolder(dataFolder);
  // The log of the start before takes the place of the one before it; a link there moves itself, as it leads out.
  if (engine::IsPlainFile(path) || (engine::IsNoPlainFile(path) && !engine::IsFolder(path))) {
    (void)engine::RenameFile(path, dataFolder / kPreviousName);
  }
  if (engine::CreateFolders(dataFolder, &error)) {
    engine::WritableFile opened(path, engine::WritableFile::Mode::kKeep, &error);
    if (opened.IsOpen() && opened.Empty(&error)) file.emplace(std::move(opened));
  }
  if (!file) {
    engine::Log::Warning("The log cannot be written to {}: {}. It goes to the terminal alone.", path.string(),
                         error.message());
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

bool LogFile::Write(std::string_view text, std::error_code& error) {
  if (file->Write(text, &error)) {
    written += text.size();
    cut = false;
    return true;
  }
  const std::size_t before = written;
  written = static_cast<std::size_t>(file->Length().value_or(static_cast<std::int64_t>(written)));
  cut = written != before;
  return false;
}

void LogFile::Append(engine::LogLevel level, const std::string& message) {
  static constexpr std::string_view kEnd =
      "[warning] The log of this start ends here, at its largest size; the terminal still shows its warnings and "
      "errors.\n";
  const std::string line = Line(level, message);
  std::error_code error;
  bool refusedFirst = false;
  bool takenAgain = false;
  {
    // A line at a time, so that what a crash leaves is whole up to its last line.
    const std::lock_guard lock(mutex);
    if (full) return;
    std::string text;
    if (refusedLines > 0) {
      if (cut) text += '\n';
      text += Line(engine::LogLevel::kWarning,
                   fmt::format("The disk refused {} lines of the log, which the terminal showed.", refusedLines));
    }
    text += line;
    if (written + text.size() + kEnd.size() > kMostBytes) {
      full = true;
      std::error_code ignored;
      (void)Write(kEnd, ignored);
      return;
    }
    if (Write(text, error)) {
      takenAgain = refusedLines > 0;
      refusedLines = 0;
    } else {
      refusedFirst = refusedLines++ == 0;
    }
  }
  // Outside the lock, since the terminal's warning is logged too. Each line is tried once: a disk that refuses the
  // log costs one write a line.
  if (refusedFirst) {
    engine::Log::SetConsoleLevel(engine::LogLevel::kInfo);
    if (level < engine::LogLevel::kWarning) std::fwrite(line.data(), 1, line.size(), stderr);
    engine::Log::Warning("The disk refuses the log ({}): the terminal shows it whole until it takes it again.",
                         error.message());
  } else if (takenAgain) {
    engine::Log::SetConsoleLevel(engine::LogLevel::kWarning);
  }
}

}  // namespace app
