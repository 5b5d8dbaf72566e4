/*
 * Keeps one profile in memory, answers queries from it and writes it back whole after a change. A
 * tracking call changes the memory first, then waits for the save, then raises its event.
 * `Initialize` has to finish before anything is tracked: it overwrites the two flags, and an
 * earlier save would replace the stored file with a profile that lacks its history.
 */
#include "sdk/core/monetization/player_monetization_profile.h"

#include "engine/core/global.h"

#include <cmath>

#include "sdk/core/monetization/player_monetization_data_storage.h"
#include "sdk/foundation/files/default_file_system.h"

namespace sdk {
namespace {

struct Profile {
  bool isPurchaser = false;
  bool isSubscriber = false;
  // Holds the lock that orders the saves, so they all have to go through this one object.
  PlayerMonetizationDataStorage storage{std::make_shared<DefaultFileSystem>()};
  LtvTracker ltv;
  AbpTracker abp;
};

Profile& State() {
  struct KeptProfile {
    Profile profile;
  };
  Profile& profile = engine::Global<KeptProfile>().profile;
  return profile;
}

}  // namespace

engine::Task<> PlayerMonetizationProfile::Initialize() {
  const PlayerMonetizationProfileData data = co_await State().storage.LoadPersistedData();
  State().isPurchaser = data.IsPurchaser;
  State().isSubscriber = data.IsSubscriber;
  State().ltv.Initialize(data.RevenueRecords);
  State().abp.Initialize(data.AbpImpressionRecords);
}

engine::Task<> PlayerMonetizationProfile::TrackAdRevenue(AdRevenueData data) {
  // NaN is not caught by `<= 0`, hence the test for a finite value. A rejected revenue causes
  // neither a save nor an event.
  if (!std::isfinite(data.Revenue) || data.Revenue <= 0) co_return;
  State().ltv.TrackAdRevenue(data.Revenue);
  State().abp.TrackBidPrice(data.AdType, data.Revenue);
  co_await SaveStateAsync();
  // Also raised after a failed save, because the storage logs the failure and ends normally.
  // Listeners already see the new figures.
  AdRevenueTracked.Raise();
}

engine::Task<> PlayerMonetizationProfile::TrackPurchase() {
  State().isPurchaser = true;
  co_await SaveStateAsync();
  PurchaseTracked.Raise();
}

engine::Task<> PlayerMonetizationProfile::TrackSubscription() {
  State().isSubscriber = true;
  co_await SaveStateAsync();
  SubscriptionTracked.Raise();
}

engine::Task<> PlayerMonetizationProfile::SaveStateAsync() {
  Profile& profile = State();
  // The values are matched to the struct's fields by position; the two flags have the same type,
  // so swapping them would still compile. The copy is made during this call, before any waiting.
  return profile.storage.SavePersistedData(
      {profile.isPurchaser, profile.isSubscriber, profile.ltv.RevenueRecords, profile.abp.BidPriceRecords});
}

bool PlayerMonetizationProfile::IsPurchaser() { return State().isPurchaser; }

bool PlayerMonetizationProfile::IsSubscriber() { return State().isSubscriber; }

double PlayerMonetizationProfile::GetRollingLtvForDays(int days) { return State().ltv.GetRollingLtvForDays(days); }

double PlayerMonetizationProfile::GetBannerAbpForImpressions(int count) {
  return State().abp.GetAbpForImpressions(BannerAdTypeName, count);
}

double PlayerMonetizationProfile::GetInterstitialAbpForImpressions(int count) {
  return State().abp.GetAbpForImpressions(InterstitialAdTypeName, count);
}

double PlayerMonetizationProfile::GetRewardedVideoAbpForImpressions(int count) {
  return State().abp.GetAbpForImpressions(RewardedVideoAdTypeName, count);
}

}  // namespace sdk
