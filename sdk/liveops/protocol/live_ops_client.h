#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/tasks/task.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/liveops/protocol/documents.h"
#include "sdk/liveops/records.h"

namespace sdk::liveops {

struct LiveOpsClientConfig {
  /// A base address without a path.
  std::string LiveOpsHost;
  std::string ConfigRequestPath = "/api/v4/config";
  engine::TimeSpan SingleRequestTimeout = engine::TimeSpan::FromSeconds(2);
  int RequestRetryCount = 2;
};

/// The HTTP side of live-ops. Any thread, several requests at once; the client must outlive them.
/// Whatever goes wrong ends as a `LiveOpsRequestException`.
class LiveOpsClient {
 public:
  using Report = std::function<void(const CompletedRequestInfo&)>;

  /// `trackRequestCompleted` hears of every configuration request after its last attempt, and must not throw.
  LiveOpsClient(LiveOpsClientConfig config, std::shared_ptr<ILogger> logger, Report trackRequestCompleted);

  engine::Task<LiveOpsConfigResponse> GetConfig(PostConfigRequestBody payload) const;
  /// Only http and https addresses are fetched.
  engine::Task<std::string> GetRawCdnFile(std::string cdnFileUrl) const;

 private:
  engine::Task<LiveOpsConfigResponse> Post(PostConfigRequestBody payload) const;

  LiveOpsClientConfig _config;
  std::shared_ptr<ILogger> _logger;
  Report TrackRequestCompleted;
};

}  // namespace sdk::liveops
