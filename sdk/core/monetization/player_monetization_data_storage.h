#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/tasks/async_semaphore.h"
#include "engine/core/tasks/task.h"
#include "sdk/core/monetization/revenue_trackers.h"

namespace sdk {

class IFileSystem;

struct PlayerMonetizationProfileData {
  static void Describe(engine::Type<PlayerMonetizationProfileData>& type);

  bool IsPurchaser = false;
  bool IsSubscriber = false;
  std::vector<DayRevenue> RevenueRecords;
  BidPrices AbpImpressionRecords;
};

/// The profile's file. Failures are logged, and never fail a task.
class PlayerMonetizationDataStorage final : public engine::Tracked {
 public:
  static constexpr char PlayerMonetizationDataFilename[] = "PlayerMonetizationData.json";

  explicit PlayerMonetizationDataStorage(std::shared_ptr<IFileSystem> fileSystem)
      : _fileSystem(std::move(fileSystem)) {}

  /// What is missing or unreadable is empty.
  engine::Task<PlayerMonetizationProfileData> LoadPersistedData();
  /// Saves happen in the order of the calls. One that fails keeps the previous file.
  engine::Task<> SavePersistedData(PlayerMonetizationProfileData data);

 private:
  std::shared_ptr<IFileSystem> _fileSystem;
  engine::AsyncSemaphore _saveLock;
};

}  // namespace sdk
