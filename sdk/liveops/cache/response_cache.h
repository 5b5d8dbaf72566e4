#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/liveops/cache/config_response_data.h"

namespace sdk::liveops {

/// A response and the bytes of its overrides file, as they were read: nothing about them has been checked.
struct StoredPair {
  std::optional<ConfigResponseData> data;
  std::optional<std::string> overrides{};
};

/// Keeps the last response on the device. It blocks, so call it on the pool; one operation of the process runs at a
/// time. Failures are logged, never thrown, and a file that cannot be read is deleted.
class LiveOpsResponseCache {
 public:
  LiveOpsResponseCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger);

  bool Save(const ConfigResponseData& configResponse, const std::optional<std::string>& overrides) const;
  /// Also takes over the file that older versions wrote in another folder.
  StoredPair Load() const;

 private:
  std::optional<ConfigResponseData> Load(const std::string& cacheFilePath) const;
  std::optional<std::string> LoadOverrides() const;
  /// In a catch block: logs the failure after the text that fits it.
  void Report(std::string_view ofFileService, std::string_view ofAnythingElse) const;

  std::shared_ptr<IFileSystem> _fileSystem;
  std::shared_ptr<ILogger> _logger;
};

}  // namespace sdk::liveops
