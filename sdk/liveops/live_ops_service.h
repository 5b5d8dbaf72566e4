#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "sdk/foundation/metrics/metric_recorder.h"
#include "sdk/liveops/cache/cached_live_ops_client.h"
#include "sdk/liveops/live_ops_service_interface.h"

namespace sdk::liveops {

/// The live-ops service of the process. Make it with `std::make_shared`: its tasks keep it alive.
class LiveOpsService final : public ILiveOpsService, public std::enable_shared_from_this<LiveOpsService> {
 public:
  static std::shared_ptr<LiveOpsService> CreateDefaultInstance();
  /// The published service, if it is one of these.
  static std::shared_ptr<LiveOpsService> Instance();

  LiveOpsService(LiveOpsClientConfig config, std::shared_ptr<ILogger> logger, std::shared_ptr<IFileSystem> fileSystem,
                 IMetricRecorderFactory& recorderFactory, std::shared_ptr<const ApplicationFacts> applicationInfo);

  std::optional<ConfigGroup> GeneralConfigGroup() const override;
  std::vector<ConfigGroup> ConfigGroups() const override;
  liveops::SegmentationInfo SegmentationInfo() const override;
  std::optional<liveops::LiveOpsApplication> LiveOpsApplication() const override;
  liveops::DebugOptions DebugOptions() const override { return _cachedLiveOpsClient.DebugOptions; }
  liveops::ConfigInfo ConfigInfo() const;
  std::optional<ConfigGroup> GetConfigGroupById(std::string_view id) const;
  std::vector<ConfigGroup> GetConfigGroupsByType(const std::optional<std::string>& type) const;

  engine::Task<> Initialize(std::string pelkoLabToken) override;
  /// Brings the last known response into force; only the first call does anything. Any thread. Started on the pool, it
  /// never needs the main thread, which may therefore block on it.
  engine::Task<> Load();
  engine::Task<> FetchConfig(std::string userId) override;
  engine::Task<> PushAttributes(std::string userId, engine::Json attributes) override;

 private:
  enum class NetworkWarning { kToLogger, kToEngineLog };

  /// Whether the server's answer came into force.
  engine::Task<bool> Request(std::string userId, engine::Json attributes, NetworkWarning warning);
  engine::Task<> ResolveAndUpdateConfig(LiveOpsResponse response);
  std::vector<ConfigGroup> ComputeOnDevice(const LiveOpsResponse& response) const;
  void Publish(const LiveOpsResponse& response, std::optional<std::vector<ConfigGroup>> groups);
  void InvokeEventOnMainThread(engine::Event<> ILiveOpsService::*event);
  void TrackRequestCompleted(const CompletedRequestInfo& request) const;
  void ReportFailure(const std::exception_ptr& failure, NetworkWarning warning) const;
  void UpdateValuesAfterRequestFailed();

  const bool hasServer;
  std::shared_ptr<ILogger> _logger;
  CachedLiveOpsClient _cachedLiveOpsClient;
  std::shared_ptr<IMetricRecorder> _configComputationMetric;
  std::atomic<bool> _previousConfigurationLoaded = false;

  // Main thread only.
  engine::Json _pendingAttributes = engine::Json::object();
  bool _firstConfigFetched = false;

  mutable std::mutex mutex;
  std::vector<ConfigGroup> _configGroups;
  liveops::SegmentationInfo _segmentationInfo;
  liveops::ConfigInfo configInfo;
  std::optional<liveops::LiveOpsApplication> activeApplication;
};

}  // namespace sdk::liveops
