#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "platform/ads/ad_mediation.h"
#include "sdk/ads/monitors/ad_monitor.h"
#include "sdk/ads/monitors/ad_quality_initializer.h"
#include "sdk/configuration/config_handle.h"

namespace sdk::ads {

/// Holds each load of one format until the ad-quality service has accepted or blocked its ad, and reports the blocks.
/// It is neutral unless the service runs and the format's switch is on, and was on at the start.
class AdQualityGate final : public engine::Tracked {
 public:
  /// `formatName` is the word for the format in events and messages.
  AdQualityGate(platform::AdFormat format, const char* formatName, bool AppHarbrSdkConfig::*isMonitored)
      : format(format), formatName(formatName), isMonitored(isMonitored) {}

  engine::Task<> Initialize();
  /// Only a banner has a position.
  engine::Task<> BeforeAdLoadAsync(const std::string& adUnitId, const std::string& positionName = {});
  engine::Task<bool> ValidateAdLoadAsync(const std::string& adUnitId) const;
  bool ValidateAdCanShow(const std::string& adUnitId) const;
  /// A load that still waits for the unit's verdict fails.
  void Forget(const std::string& adUnitId);

 private:
  bool CanMonitor() const;
  bool TryWatch(const std::string& adUnitId, const std::string& positionName) const;
  /// False for a unit that this gate does not watch.
  bool Decide(const std::string& adUnitId, bool isAccepted) const;
  void TrackBlocked(const std::string& adUnitId) const;

  platform::AdFormat format;
  std::string formatName;
  bool AppHarbrSdkConfig::*isMonitored;
  std::shared_ptr<IConfigHandle<AppHarbrSdkConfig>> _configHandle;
  bool isSubscribed = false;
  /// The verdict on the newest load of each watched unit.
  std::map<std::string, engine::CompletionSource<bool>> _analyzedAds;
};

class AppHarbrRewardedAdMonitor final : public IRewardedAdMonitor {
 public:
  engine::Task<> InitializeRewarded() override { return gate.Initialize(); }
  engine::Task<> BeforeRewardedLoadAsync(const std::string& id) override { return gate.BeforeAdLoadAsync(id); }
  engine::Task<bool> ValidateRewardedLoadAsync(const std::string& id) override { return gate.ValidateAdLoadAsync(id); }
  bool ValidateRewardedCanShow(const std::string& id) override { return gate.ValidateAdCanShow(id); }

 private:
  AdQualityGate gate{platform::AdFormat::kRewarded, "Rewarded", &AppHarbrSdkConfig::MonitorRewardedAds};
};

class AppHarbrInterstitialAdMonitor final : public IInterstitialAdMonitor {
 public:
  engine::Task<> InitializeInterstitial() override { return gate.Initialize(); }
  engine::Task<> BeforeInterstitialLoadAsync(const std::string& id) override { return gate.BeforeAdLoadAsync(id); }
  engine::Task<bool> ValidateInterstitialLoadAsync(const std::string& id) override {
    return gate.ValidateAdLoadAsync(id);
  }
  bool ValidateInterstitialCanShow(const std::string& id) override { return gate.ValidateAdCanShow(id); }

 private:
  AdQualityGate gate{platform::AdFormat::kInterstitial, "Interstitial", &AppHarbrSdkConfig::MonitorInterstitialAds};
};

class AppHarbrBannerAdMonitor final : public IBannerAdMonitor {
 public:
  engine::Task<> InitializeBanner() override { return gate.Initialize(); }
  engine::Task<> BeforeBannerLoadAsync(const std::string& id, const IReadOnlyBannerStyle& bannerStyle) override;
  engine::Task<bool> ValidateBannerLoadAsync(const std::string& id) override { return gate.ValidateAdLoadAsync(id); }
  void BannerLoadConsumed(const std::string& id) override;

 private:
  AdQualityGate gate{platform::AdFormat::kBanner, "Banner", &AppHarbrSdkConfig::MonitorBannerAds};
};

}  // namespace sdk::ads
