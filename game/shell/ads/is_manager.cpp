/*
 * Turns two game moments into requests for an interstitial. At start the component subscribes to
 * the enemy generator's wave event, while the menu moment arrives through the registered operation
 * `OnMenuScreen`. Settings in `DVR` decide whether a moment leads to a request, which `AdsManager`
 * then handles.
 */
#include "game/shell/ads/is_manager.h"

#include "game/game_references.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/shell/ads/ads_manager.h"

namespace game {
namespace {

// The values of IS_WAVE_COMPLETED_MODE. Any other means never.
constexpr int kOnOddWaves = 1;
constexpr int kOnEveryWave = 2;

}  // namespace

void ISManager::Describe(engine::Type<ISManager>& type) { type.Operation("OnMenuScreen", &ISManager::OnMenuScreen); }

void ISManager::OnStart() { References().enemyGenerator->onWaveFinished.Subscribe(this, &ISManager::OnWaveCompleted); }

bool ISManager::ShouldShowInterstitialAfterWave() {
  if (IsEarlyOnboarding()) return false;
  const int mode = DVR::IS_WAVE_COMPLETED_MODE();
  // With mode 1, wave 7 asks for an ad (7 % 2 is 1) and wave 8 does not; with mode 2 both do.
  return mode == kOnEveryWave || (mode == kOnOddWaves && Progress().currentWave % 2 == 1);
}

void ISManager::OnWaveCompleted() {
  if (ShouldShowInterstitialAfterWave()) {
    AdsManager::Instance()->TryShowInterstitial("IS_when_wave_completed", /*showAdBreak=*/true);
  }
}

void ISManager::OnMenuScreen() {
  if (DVR::IS_PLACEMENT_PLAYER_DEATH()) {
    AdsManager::Instance()->TryShowInterstitial("IS_when_player_died", /*showAdBreak=*/false);
  }
}

}  // namespace game
