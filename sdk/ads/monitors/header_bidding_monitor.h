#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "platform/ads/header_bidding.h"
#include "sdk/ads/monitors/ad_monitor.h"

namespace sdk {
class ILogger;
}

namespace sdk::ads {

/// Fetches a header bid and hands the outcome to the mediation: before every banner load, and before the first load
/// of each full-screen ad unit. The bidder's ids come from the manifest; without them it does nothing.
class AmazonAdMonitor final : public engine::Tracked,
                              public IRewardedAdMonitor,
                              public IInterstitialAdMonitor,
                              public IBannerAdMonitor {
 public:
  AmazonAdMonitor();

  engine::Task<> InitializeRewarded() override { return Initialize(); }
  engine::Task<> InitializeInterstitial() override { return Initialize(); }
  engine::Task<> InitializeBanner() override { return Initialize(); }
  engine::Task<> BeforeRewardedLoadAsync(const std::string& adUnitId) override;
  engine::Task<> BeforeInterstitialLoadAsync(const std::string& adUnitId) override;
  engine::Task<> BeforeBannerLoadAsync(const std::string& adUnitId, const IReadOnlyBannerStyle&) override;

 private:
  struct Slot;

  engine::Task<> Initialize();
  void BeforeInitialization();
  engine::Task<> BidOnce(const Slot& slot, const std::string& adUnitId, std::set<std::string>& requested);
  engine::Task<> Bid(Slot slot, std::string adUnitId);
  engine::Task<platform::BidOutcome> ExecuteAmazonAdRequest(const platform::BidRequest& adRequest) const;

  std::set<std::string> _interstitialFirstLoadRequested;
  std::set<std::string> _rewardedVideoFirstLoadRequested;
  bool _initialized = false;
  std::shared_ptr<ILogger> _logger;
};

}  // namespace sdk::ads
