#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"

namespace sdk {
class AnalyticsEvent;
}

namespace sdk::ads {

/// All that the mediation needs of the rest of the SDK. Main thread only.
class IExternalAnalytics {
 public:
  virtual ~IExternalAnalytics() = default;

  virtual std::string UserId() const = 0;
  /// Ends once the boot's first phase is over. It may be called any number of times.
  virtual engine::Task<> Initialize() = 0;
  virtual void TrackEvent(std::shared_ptr<const AnalyticsEvent> analyticsEvent) = 0;
  /// JSON texts, from the values of this moment.
  virtual std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId,
                                                   const std::string& adPlacementName) const = 0;
  virtual std::string GetCustomBannerDataFor(const std::string& adUnitId,
                                             const std::optional<std::string>& placementName) const = 0;

  /// The player's test identifier or segments have changed.
  engine::Event<> CustomBannerDataInvalidated;
};

class PelkoSdkAnalytics final : public engine::Tracked, public IExternalAnalytics {
 public:
  std::string UserId() const override;
  engine::Task<> Initialize() override;
  void TrackEvent(std::shared_ptr<const AnalyticsEvent> analyticsEvent) override;
  std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId,
                                           const std::string& adPlacementName) const override;
  std::string GetCustomBannerDataFor(const std::string& adUnitId,
                                     const std::optional<std::string>& placementName) const override;

 private:
  engine::Task<> WaitForFirstStepInitialization();

  bool _initialized = false;
};

}  // namespace sdk::ads
