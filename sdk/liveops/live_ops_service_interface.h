#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/tasks/shared_event.h"
#include "engine/core/tasks/task.h"
#include "engine/data/json.h"
#include "sdk/liveops/config_group.h"
#include "sdk/liveops/records.h"
#include "sdk/liveops/segmentation_info.h"

namespace sdk::liveops {

/// Holds the remote configuration in force and fetches a newer one.
///
/// Operations start on the main thread and events are raised there. Any thread may call the getters, which return
/// snapshots.
class ILiveOpsService {
 public:
  virtual ~ILiveOpsService() = default;

  /// The service of the process; null when there is none, and then the boot's second phase fails. Any thread.
  static std::shared_ptr<ILiveOpsService> Instance();
  /// The live-ops module's start-up hook publishes its service here, before the configuration is created.
  static void SetInstance(std::shared_ptr<ILiveOpsService> service);

  /// Absent until a response with a group "general" has been loaded.
  virtual std::optional<ConfigGroup> GeneralConfigGroup() const = 0;
  virtual std::vector<ConfigGroup> ConfigGroups() const = 0;
  virtual liveops::SegmentationInfo SegmentationInfo() const = 0;
  /// Absent before `Initialize`.
  virtual std::optional<liveops::LiveOpsApplication> LiveOpsApplication() const = 0;
  virtual liveops::DebugOptions DebugOptions() const = 0;

  /// Loads the cached or built-in response, unless that has happened. The task may fail.
  virtual engine::Task<> Initialize(std::string pelkoLabToken) = 0;
  /// Sends queued attributes along. Failures are logged and keep the current values; the task never fails.
  virtual engine::Task<> FetchConfig(std::string userId) = 0;
  /// `attributes` is an object. They are queued until a fetch has succeeded, and from then on sent with a new one.
  virtual engine::Task<> PushAttributes(std::string userId, engine::Json attributes) = 0;

  /// The groups differ from the ones before.
  engine::Event<> ConfigUpdated;
  /// Comes before the `ConfigUpdated` of the same response.
  engine::Event<> SegmentationInfoUpdated;
  /// Once a request, whether it succeeded or not. This one is raised on a pool thread.
  engine::SharedEvent<CompletedRequestInfo> RequestCompleted;
};

}  // namespace sdk::liveops
