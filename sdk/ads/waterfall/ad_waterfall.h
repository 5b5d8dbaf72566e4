#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "sdk/ads/waterfall/waterfall_config.h"
#include "sdk/configuration/config_handle.h"

namespace sdk {
class ILogger;
}

namespace sdk::ads {

/// The settings of one waterfall, whichever format's they are.
class WaterfallSettings {
 public:
  template <class Config>
  WaterfallSettings(std::shared_ptr<IConfigHandle<Config>> handle)
      : Current([handle] { return handle->Config(); }), Update([handle] { handle->UpdateConfig(); }) {}

  std::function<std::shared_ptr<const AdWaterfallConfig>()> Current;
  std::function<void()> Update;
};

/// Tries a format's ad units in order until one loads. Loads may overlap. Main thread only.
class AdWaterfall final : public engine::Tracked {
 public:
  using AdLoader = std::function<engine::Task<bool>(const std::string& adUnitId)>;
  using Result = std::optional<AdPlacementConfig>;

  /// Throws `std::invalid_argument` without a loader.
  AdWaterfall(AdLoader adLoader, WaterfallSettings settings, std::shared_ptr<ILogger> logger);

  /// The entry that loaded, if any, under the newest settings. It never fails: what goes wrong in a pass is logged and
  /// fails that pass. `token` ends the waits between tries, and keeps further passes from starting.
  engine::Task<Result> LoadAd(engine::CancellationToken token);

  /// Failed passes since the last success.
  int FailedWaterfallAttempts() const { return failedWaterfallAttempts; }
  bool IsInProgress() const { return loadsInProgress > 0; }

 private:
  bool IsExhausted() const;
  engine::Task<Result> RunPass(engine::CancellationToken token);
  engine::Task<Result> Search(std::shared_ptr<const AdWaterfallConfig> config, engine::CancellationToken token);
  engine::Task<bool> Load(const Result& entry) const;

  AdLoader adLoader;
  WaterfallSettings settings;
  std::shared_ptr<ILogger> logger;
  int failedWaterfallAttempts = 0;
  int loadsInProgress = 0;
};

}  // namespace sdk::ads
