#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/ads/ad_mediation.h"
#include "sdk/ads/monitors/ad_monitor.h"

namespace sdk {
class ILogger;
}

namespace sdk::ads {

/// Calls all the monitors of one format. A monitor's failure is logged, and no operation fails because of it.
class AdMonitorBundle final : public engine::Tracked {
 public:
  /// Takes those of `monitors` that have the format's contract.
  AdMonitorBundle(platform::AdFormat format, const AdMonitors& monitors, std::shared_ptr<ILogger> logger);

  /// One monitor after another.
  engine::Task<> Initialize();
  /// All at once. Only banner monitors see the style.
  engine::Task<> BeforeAdLoadAsync(std::string adUnitId, IReadOnlyBannerStyle bannerStyle = {});
  /// These two ask every monitor in turn, also after one has refused.
  engine::Task<bool> ValidateAdLoadAsync(std::string adUnitId);
  bool ValidateAdCanShow(const std::string& adUnitId) const;
  void AdLoadConsumed(const std::string& adUnitId) const;

 private:
  /// One monitor's operations for this format.
  struct Calls {
    std::function<engine::Task<>()> initialize;
    std::function<engine::Task<>(const std::string&, const IReadOnlyBannerStyle&)> beforeLoad;
    std::function<engine::Task<bool>(const std::string&)> validateLoad;
    std::function<bool(const std::string&)> validateShow;
    std::function<void(const std::string&)> loadConsumed;
  };

  static Calls CallsOf(std::shared_ptr<IRewardedAdMonitor> monitor);
  static Calls CallsOf(std::shared_ptr<IInterstitialAdMonitor> monitor);
  static Calls CallsOf(std::shared_ptr<IBannerAdMonitor> monitor);
  template <class Contract>
  void Collect(const char* name, const AdMonitors& monitors);
  /// Turns a failure while starting into a failed task.
  static engine::Task<> StartBeforeLoad(Calls monitor, std::string adUnitId, IReadOnlyBannerStyle bannerStyle);
  /// For a catch block.
  void LogFailure(const char* operation, const char* kind = "Exception") const;

  const char* contractName = "";
  std::vector<Calls> _monitors;
  std::shared_ptr<ILogger> _logger;
};

}  // namespace sdk::ads
