#pragma once

#include <memory>
#include <vector>

#include "engine/core/tasks/async_semaphore.h"
#include "engine/data/type.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy/contracts/policy.h"
#include "sdk/privacy/privacy_metrics.h"

namespace sdk::privacy {

struct SerializedPrivacyData {
  static void Describe(engine::Type<SerializedPrivacyData>& type);

  std::vector<std::shared_ptr<const IPolicy>> Policies;
  bool FirstRunCompleted = false;
};

/// The file that keeps the policies between launches. Main thread only. Failures are logged and counted, never thrown.
class PrivacyDataCache final : public engine::Tracked {
 public:
  PrivacyDataCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger,
                   PrivacyServiceMetrics metrics);

  /// Leaves out what cannot be read; an empty record when that is all of it.
  engine::Task<SerializedPrivacyData> GetPrivacyDataFromDisk();
  /// Writes happen one after another, in the order of the calls; each is on the disk before the call returns when
  /// none is waiting before it.
  engine::Task<> WritePrivacyDataToDisk(SerializedPrivacyData data);

 private:
  /// In a catch block.
  void Report(PrivacyDataPersistenceError error, std::string_view message) const;

  std::shared_ptr<IFileSystem> _fileSystem;
  std::shared_ptr<ILogger> _logger;
  PrivacyServiceMetrics _metrics;
  engine::AsyncSemaphore writing;
};

}  // namespace sdk::privacy
