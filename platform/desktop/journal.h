#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/data/json.h"

namespace platform::desktop {

/// The record of the calls that stand-ins receive: one line of JSON each, written at once. Any thread.
class Journal {
 public:
  static constexpr std::string_view kFileName = "platform-calls.jsonl";

  /// Without a file, nothing is recorded.
  explicit Journal(std::optional<std::filesystem::path> file) : file(std::move(file)) {}

  /// `journal.Record("browser", "OpenUrl", {{"url", url}})`
  void Record(std::string_view service, std::string_view call, const engine::Json& args);
  void Record(std::string_view service, std::string_view call);

 private:
  std::mutex mutex;
  std::optional<std::filesystem::path> file;
};

}  // namespace platform::desktop
