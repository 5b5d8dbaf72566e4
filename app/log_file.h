#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/log.h"

namespace app {

/// Keeps the whole log of a session in a file, replaced at each start, and leaves only its warnings and errors to the
/// terminal. Where the file cannot be written, the terminal keeps the whole log, and says why.
/// Make it on the main thread before anything logs, and destroy it after everything that logs has ended.
class LogFile {
 public:
  static constexpr const char* kName = "boltrush.log";

  explicit LogFile(const std::filesystem::path& dataFolder);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Append(engine::LogLevel level, const std::string& message);

  std::mutex mutex;
  std::unique_ptr<std::FILE, Closer> file;
  engine::Log::CallbackId callback = engine::Log::CallbackId::kNone;
};

}  // namespace app
