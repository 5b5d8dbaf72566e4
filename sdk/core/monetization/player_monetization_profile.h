#pragma once

#include "engine/core/global.h"

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/services/ad_records.h"

namespace sdk {

/// What the player is worth, kept on the device. Every change is saved, and then announced. Main thread only.
class PlayerMonetizationProfile {
 public:
  /// Called once, by the boot.
  static engine::Task<> Initialize();

  /// Only a positive revenue counts.
  static engine::Task<> TrackAdRevenue(AdRevenueData data);
  static engine::Task<> TrackPurchase();
  static engine::Task<> TrackSubscription();
  static engine::Task<> SaveStateAsync();

  static bool IsPurchaser();
  static bool IsSubscriber();
  /// The ad revenue of today and the `days` before it.
  static double GetRollingLtvForDays(int days);
  /// The average revenue of the last `count` impressions, at most 50; 0 when there were fewer.
  static double GetBannerAbpForImpressions(int count);
  static double GetInterstitialAbpForImpressions(int count);
  static double GetRewardedVideoAbpForImpressions(int count);

  struct PurchaseTrackedTag;
  static inline engine::GlobalEvent<engine::Event<>, PurchaseTrackedTag> PurchaseTracked;
  struct SubscriptionTrackedTag;
  static inline engine::GlobalEvent<engine::Event<>, SubscriptionTrackedTag> SubscriptionTracked;
  struct AdRevenueTrackedTag;
  static inline engine::GlobalEvent<engine::Event<>, AdRevenueTrackedTag> AdRevenueTracked;
};

}  // namespace sdk
