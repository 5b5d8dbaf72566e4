/*
 * Requests test ads through AdsManager and logs rewards from the SDK's static event, whatever
 * placement they came from. It also simulates a rewarded video service that raises a whole
 * viewing's events in one call.
 */
#include "game/shell/debug/ads_tester.h"

#include "engine/core/log.h"
#include "game/shell/ads/ads_manager.h"
#include "sdk/services/static_events.h"

namespace game {

void AdsTester::Describe(engine::Type<AdsTester>& type) {
  type.Operation("PlayRV", &AdsTester::PlayRV);
  type.Operation("PlayIS", &AdsTester::PlayIS);
}

void AdsTester::OnStart() { sdk::Events::onRewardedVideoAdRewardedEvent.Subscribe(this, &AdsTester::DebugRV); }

void AdsTester::PlayRV() { AdsManager::Instance()->TryShowRewardVideo("Test_RV"); }

void AdsTester::PlayIS() { AdsManager::Instance()->TryShowInterstitial("Test_IS", false); }

void AdsTester::DebugRV(const sdk::VideoAdReward& reward, const sdk::AdInfo& info) const {
  engine::Log::Info("{} completed. Placement ID: {}", reward.placementName, info.PlacementId);
}

// Handlers run inside this call and can already read the current placement. The reward, an amount
// of 1 named after the placement, comes before the closing events.
bool RewardedVideoService::ShowRewardedVideo(const std::string& placement) {
  CurrentRewardedVideoAdPlacement = placement;
  OnRewardedVideoAdClicked.Raise(placement);
  OnRewardedVideoAdOpened.Raise(placement);
  OnRewardedVideoAdStarted.Raise(placement);
  OnRewardedVideoAdShowingChanged.Raise(true);
  OnRewardedVideoAdRewarded.Raise(placement, 1, placement);
  OnRewardedVideoAdClosed.Raise(placement);
  OnRewardedVideoAdShowingChanged.Raise(false);
  return true;
}

}  // namespace game
