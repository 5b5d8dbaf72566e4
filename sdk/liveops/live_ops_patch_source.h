#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/ref.h"
#include "sdk/configuration/patching/patch_source.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::liveops {

struct BindingsRegistry;
class LiveOpsService;

/// Turns live-ops values into patches of the configuration catalog. Which value goes where is data:
/// "Pelko/LiveOps/live-ops-bindings.json" among the shipped files.
class LiveOpsPatchSource final : public IPatchSource {
 public:
  LiveOpsPatchSource();

  int DefaultPatchPriority() const override { return 10; }
  std::string PatchGuid() const override;
  /// Blocks until the last known response is in force, so that the first catalog already has its values.
  void Initialize() override;
  engine::Task<Patch> ReadPatchAsync() override;
  void Deinitialize() override;

 private:
  void OnConfigUpdated();

  std::shared_ptr<ILogger> _logger;
  engine::Tracked subscriber;

  mutable std::mutex mutex;
  std::shared_ptr<LiveOpsService> service;
  std::shared_ptr<const BindingsRegistry> _bindingsRegistry;
  std::string patchGuid;
};

}  // namespace sdk::liveops
