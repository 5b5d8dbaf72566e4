/*
 * Connects services written for an older hook interface to the ad monitor contracts. They are put
 * into the global Subscribers list, which must be filled before a PreInitializationAdMonitor is
 * built, as its controller keeps a copy. The monitor forwards each format's load hook to the
 * controller, which calls the matching method on one service after another and awaits each before
 * the next. A slow service therefore delays those behind it and the hook's own task.
 */
#pragma once

#include "engine/core/global.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sdk/ads/monitors/ad_monitor.h"

namespace sdk {
class ILogger;
}

namespace sdk::ads {

/// The older way to act at the mediation's start and before its loads.
/// Use IBannerAdMonitor, IInterstitialAdMonitor and IRewardedAdMonitor instead.
class AppLovinPreInitializationService {
 public:
  using List = std::vector<std::shared_ptr<AppLovinPreInitializationService>>;

  /// Read once, when the boot builds the mediation.
  struct SubscribersTag;
  static inline engine::GlobalMember<List, SubscribersTag> Subscribers;

  explicit AppLovinPreInitializationService(std::string serviceName) : _serviceName(std::move(serviceName)) {}
  virtual ~AppLovinPreInitializationService() = default;

  // Names the service in the error log when one of its calls throws.
  const std::string& ServiceName() const { return _serviceName; }

  virtual void BeforeInitialization() = 0;
  // The three load hooks take the id by value, so an implementation written as a coroutine keeps
  // its own copy across suspensions.
  virtual engine::Task<> BeforeBannerLoad(std::string adUnitId) = 0;
  virtual engine::Task<> BeforeInterstitialLoad(std::string adUnitId) = 0;
  virtual engine::Task<> BeforeRewardedVideoLoad(std::string adUnitId) = 0;

 private:
  std::string _serviceName;
};

/// Calls those services one after another. One that fails is logged and holds up nothing.
class PreInitializationController final : public engine::Tracked {
 public:
  using Service = AppLovinPreInitializationService;

  PreInitializationController(Service::List services, std::shared_ptr<ILogger> logger)
      : _services(std::move(services)), _logger(std::move(logger)) {}

  void BeforeInitialization() const;
  engine::Task<> BeforeBannerAdLoad(const std::string& adUnitId) {
    return BeforeLoad(&Service::BeforeBannerLoad, "Banner", adUnitId);
  }
  engine::Task<> BeforeInterstitialAdLoad(const std::string& adUnitId) {
    return BeforeLoad(&Service::BeforeInterstitialLoad, "Interstitial", adUnitId);
  }
  engine::Task<> BeforeRewardedVideoAdLoad(const std::string& adUnitId) {
    return BeforeLoad(&Service::BeforeRewardedVideoLoad, "Rewarded Video", adUnitId);
  }

 private:
  using Step = engine::Task<> (Service::*)(std::string);

  // This coroutine goes on using the controller and formatName after a suspension: the controller
  // must outlive the task, and the name must be a string that lasts, such as the literals passed
  // above.
  engine::Task<> BeforeLoad(Step step, const char* formatName, std::string adUnitId);

  // Not changed after construction, which keeps the loop in BeforeLoad valid while it is
  // suspended.
  Service::List _services;
  std::shared_ptr<ILogger> _logger;
};

class PreInitializationAdMonitor final : public IInterstitialAdMonitor,
                                         public IBannerAdMonitor,
                                         public IRewardedAdMonitor {
 public:
  PreInitializationAdMonitor();

  /// For one format only, so that it runs once.
  engine::Task<> InitializeInterstitial() override;
  engine::Task<> BeforeInterstitialLoadAsync(const std::string& adUnitId) override {
    return _controller.BeforeInterstitialAdLoad(adUnitId);
  }
  engine::Task<> BeforeBannerLoadAsync(const std::string& adUnitId, const IReadOnlyBannerStyle&) override {
    return _controller.BeforeBannerAdLoad(adUnitId);
  }
  engine::Task<> BeforeRewardedLoadAsync(const std::string& adUnitId) override {
    return _controller.BeforeRewardedVideoAdLoad(adUnitId);
  }

 private:
  PreInitializationController _controller;
};

}  // namespace sdk::ads
