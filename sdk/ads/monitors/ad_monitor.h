#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/task.h"
#include "sdk/ads/contracts/ad_types.h"

namespace sdk::ads {

/// A check around the mediation's ads. It implements the contracts of the formats that it cares about, whose names
/// differ so that one class can serve several. It is registered with this base, and one object is made of it.
///
/// Each operation gets the ad unit id, on the main thread. The mediation's start waits for `Initialize…`, a load for
/// `Before…`, and a loaded ad counts only after `Validate…LoadAsync`: nothing times them out. `…LoadConsumed` says
/// that the load failed or its ad is used up. The defaults neither wait nor refuse, and nor does a call that fails.
class IAdMonitor {
 public:
  virtual ~IAdMonitor() = default;
};

using AdMonitors = std::vector<std::shared_ptr<IAdMonitor>>;

class IRewardedAdMonitor : public virtual IAdMonitor {
 public:
  virtual engine::Task<> InitializeRewarded() { return engine::CompletedTask(); }
  virtual engine::Task<> BeforeRewardedLoadAsync(const std::string&) { return engine::CompletedTask(); }
  virtual engine::Task<bool> ValidateRewardedLoadAsync(const std::string&) { return engine::CompletedTask(true); }
  virtual bool ValidateRewardedCanShow(const std::string&) { return true; }
  virtual void RewardedLoadConsumed(const std::string&) {}
};

class IInterstitialAdMonitor : public virtual IAdMonitor {
 public:
  virtual engine::Task<> InitializeInterstitial() { return engine::CompletedTask(); }
  virtual engine::Task<> BeforeInterstitialLoadAsync(const std::string&) { return engine::CompletedTask(); }
  virtual engine::Task<bool> ValidateInterstitialLoadAsync(const std::string&) { return engine::CompletedTask(true); }
  virtual bool ValidateInterstitialCanShow(const std::string&) { return true; }
  virtual void InterstitialLoadConsumed(const std::string&) {}
};

class IBannerAdMonitor : public virtual IAdMonitor {
 public:
  virtual engine::Task<> InitializeBanner() { return engine::CompletedTask(); }
  virtual engine::Task<> BeforeBannerLoadAsync(const std::string&, const IReadOnlyBannerStyle&) {
    return engine::CompletedTask();
  }
  virtual engine::Task<bool> ValidateBannerLoadAsync(const std::string&) { return engine::CompletedTask(true); }
  virtual void BannerLoadConsumed(const std::string&) {}
};

}  // namespace sdk::ads
