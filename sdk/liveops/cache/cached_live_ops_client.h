#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/foundation/app/application_info.h"
#include "sdk/liveops/cache/response_cache.h"
#include "sdk/liveops/protocol/live_ops_client.h"
#include "sdk/liveops/segments/overrides.h"

namespace sdk::liveops {

/// A response that has passed every check.
struct LiveOpsResponse {
  /// It has a list of groups, and bit arrays that decode.
  ConfigResponseData LiveOpsData;
  /// Null when the server's groups are final.
  std::shared_ptr<const SegmentConfigs> SegmentationData{};
  ConfigSource Source = ConfigSource::None;
  bool WillProduceSameConfigAsPrevious = false;
};

/// Gets responses from the disk and from the server, and remembers the last good one, which the next builds on.
/// Any thread; it must outlive its tasks.
class CachedLiveOpsClient {
 public:
  CachedLiveOpsClient(LiveOpsClient liveOpsClient, std::shared_ptr<ILogger> logger,
                      std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<const ApplicationFacts> applicationInfo);

  void Initialize(std::string pelkoLabToken, std::optional<std::string> environmentName);

  /// The disk cache, else what the app ships, else one empty group. It blocks and does not fail.
  LiveOpsResponse GetLocalConfig();
  /// Runs on the pool. When it fails, nothing has been saved and the last response stands.
  engine::Task<LiveOpsResponse> FetchConfig(std::string userId, engine::Json attributes);

  const liveops::DebugOptions DebugOptions;

 private:
  struct Accepted {
    ConfigResponseData data;
    std::optional<Overrides> overrides{};
  };

  /// Nothing for a pair that could not come into force.
  static std::optional<Accepted> Validate(StoredPair pair);

  LiveOpsResponse TakeIntoUse(Accepted accepted, ConfigSource source);
  StoredPair LoadDefaultResponseData() const;
  PostConfigRequestBody GetPostPayload(std::string userId, engine::Json attributes, const Accepted* last) const;
  ConfigResponseData ProcessConfigResponse(LiveOpsConfigResponse response, const Accepted* last) const;
  engine::Task<Overrides> DownloadOverrides(std::string cdnFileUrl, std::optional<std::string> cdnFileMd5Hash) const;
  LiveOpsResponse UpdateCache(Accepted accepted);
  std::shared_ptr<const Accepted> Last() const;

  LiveOpsClient _liveOpsClient;
  LiveOpsResponseCache _cache;
  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<IFileSystem> _fileSystem;
  std::shared_ptr<const ApplicationFacts> _applicationInfo;

  mutable std::mutex mutex;
  std::string _pelkoLabToken;
  std::optional<std::string> environment;
  std::shared_ptr<const Accepted> _lastConfigResponse;
};

}  // namespace sdk::liveops
