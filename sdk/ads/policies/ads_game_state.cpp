/*
 * Tracks in memory what the ad rules ask about: time since start, completed levels, and the count
 * and last moment of impressions per ad type. AdsGameStateController feeds it from events, and the
 * rules read it through IGameState. Nothing is written to storage, so a new process starts from
 * zero.
 */
#include "sdk/ads/policies/ads_game_state.h"

#include "engine/core/clock.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/services/events/progression_events.h"
#include "sdk/services/identity/onboarding_session_info.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk::ads {

engine::TimeSpan AdsGameState::TimeSinceStartup() const {
  return engine::TimeSpan::FromSeconds(engine::Clock::RealTime());
}

std::optional<GameSessionSnapshot> AdsGameState::TryGetLastImpressionGameSnapshot(AdType type) const {
  // A type without an impression has no entry, which lets the rules tell "not shown yet" from an
  // ad shown at zero levels.
  const auto entry = impressions.find(type);
  return entry == impressions.end() ? std::nullopt : std::optional(entry->second.last);
}

int AdsGameState::GetAdImpressionCount(AdType type) const {
  const auto entry = impressions.find(type);
  return entry == impressions.end() ? 0 : entry->second.count;
}

void AdsGameState::RecordAdImpression(AdType type) {
  // The first impression of a type creates its entry with a zero count. An ad at 120 s with 3
  // levels done leaves {3, 120 s} and a count of 1.
  Impressions& ofType = impressions[type];
  ofType.last = {levelCompletedCount, TimeSinceStartup()};
  ++ofType.count;
}

// Both providers have the same type, so swapped arguments would compile and count impressions
// under the wrong format. Banners have no subscription here, so their count stays 0.
AdsGameStateController::AdsGameStateController(IInterstitialAdProviderEvents& rewarded,
                                               IInterstitialAdProviderEvents& interstitial)
    : gameState(OnboardingSessionInfo::IsOnboardingSession()) {
  AnalyticsEventTracker::EventTracked.Subscribe(this, [this](const AnalyticsEvent& event) {
    if (dynamic_cast<const LevelCompleted*>(&event)) gameState.RecordLevelCompleted();
  });
  rewarded.AdShown.Subscribe(this, [this] { gameState.RecordAdImpression(AdType::RewardedVideo); });
  interstitial.AdShown.Subscribe(this, [this] { gameState.RecordAdImpression(AdType::Interstitial); });
}

}  // namespace sdk::ads
