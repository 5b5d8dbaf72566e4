#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "sdk/ads/contracts/adverts.h"
#include "sdk/core/ad_reporting/attribution_ad_view_event_manager.h"
#include "sdk/services/events/ad_events.h"

namespace sdk {

class IConfigService;

/// Follows the ad providers: reports what they do, counts the ads that were watched and hands on their revenue.
/// It is the half of `AdsAnalytics` that needs the ads core. Main thread only.
class AdLifecycleAnalytics final : public engine::Tracked {
 public:
  AdLifecycleAnalytics(std::shared_ptr<ads::IAdverts> adverts, IConfigService& configService);

 private:
  void FollowBanners();
  void FollowInterstitials();
  void FollowRewardedAds();
  void FollowRevenue(engine::Event<AdRevenueData>& revenuePaid, const char* adTypeName);

  void OnRewardEarned(const ads::IAdInfo& ad);
  void OnRewardedAdHidden(const ads::IAdInfo& ad);
  engine::Task<> CheckForAbandonment(ads::IAdInfo ad);
  engine::Task<> OnAdRevenuePaid(std::string adTypeName, AdRevenueData data);

  std::shared_ptr<ads::IAdverts> adverts;
  AttributionAdViewEventManager _attributionAdViewEventManager;
  std::set<std::string> _rewardedAdsTakenThisSession;
  /// Rewards that no closed ad has been matched with yet.
  std::vector<ads::IAdInfo> _adRewardEarnedTemporaryHistory;
};

}  // namespace sdk
