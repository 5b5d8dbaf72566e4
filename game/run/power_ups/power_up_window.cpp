/*
 * Runs the choice of power-ups between waves. `Open` pauses the run and deals random cards; picks
 * arrive through `OnCardPicked`, and `Continue` either closes the window or first offers the cards
 * left over for a rewarded ad. `Close` releases the pause and finishes the wave.
 * `availablePowerUpCount` marks how many cards of the fixed list are in play, and `DealtCards`
 * limits the later steps to those. Time stands still meanwhile, so waits and movements here use
 * real time.
 */
#include "game/run/power_ups/power_up_window.h"

#include <algorithm>
#include <limits>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "game/game_references.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/power_ups/upgrade_element.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/hud/pop_in.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr int kPicksWithRunBonus = 2;
constexpr float kLoseItDelay = 3;

/// Those that are not maxed, and that `world` or an earlier one unlocks.
std::vector<UpgradeElementSO*> Candidates(int world) {
  const PowerUpManager& manager = *PowerUpManager::Instance();
  std::vector<UpgradeElementSO*> candidates;
  for (UpgradeElementSO* powerUp : manager.powerUps) {
    // Maxed power-ups are left out here because `Upgrade` itself does not stop at a maximum.
    if (!manager.PowerUpMaxed(powerUp->upgradeType) && powerUp->ChapterToUnlock <= world) candidates.push_back(powerUp);
  }
  return candidates;
}

}  // namespace

bool PowerUpManager::OpenPowerUpWindow(int nextWave) { return PowerUpWindow::Instance()->Open(nextWave); }

void PowerUpWindow::Describe(engine::Type<PowerUpWindow>& type) {
  type.Field("powerUpMenu", &PowerUpWindow::powerUpMenu);
  type.Field("RVButtonRoot", &PowerUpWindow::RVButtonRoot);
  type.Field("LoseItButtonRoot", &PowerUpWindow::LoseItButtonRoot);
  type.Field("powerUpText", &PowerUpWindow::powerUpText);
  type.Field("powerUpElements", &PowerUpWindow::powerUpElements);
  type.Field("powerUpLayout", &PowerUpWindow::powerUpLayout);
  type.Field("ticketButton", &PowerUpWindow::ticketButton);
  type.Field("Anchor_0", &PowerUpWindow::Anchor_0);
  type.Field("Anchor_1", &PowerUpWindow::Anchor_1);
  type.Field("Anchor_2", &PowerUpWindow::Anchor_2);
  type.Field("previousWaveNumber", &PowerUpWindow::previousWaveNumber);
  type.Field("currentWaveNumber", &PowerUpWindow::currentWaveNumber);
  type.Field("nextWaveNumber", &PowerUpWindow::nextWaveNumber);
  type.Operation("OnClick_LoseIt", &PowerUpWindow::OnClick_LoseIt);
  type.Operation("DEBUG_RerollPowerUps", &PowerUpWindow::DEBUG_RerollPowerUps);
}

void PowerUpWindow::OnStart() {
  // The first proposal is due at once.
  PowerupChoicesSinceLastRVProposal = DVR::RV_NEW_GET_ALL_ABILITIES_FREQUENCY();
  ticketButton->Initialize(RV_Placement_Name, [this] { UpgradeAllPowerUps(); });
}

bool PowerUpWindow::Open(int nextWave) {
  // With `nextWave` 3 the window may open, after wave 2; with 2 or 4 it does not. False tells the
  // caller that no window will finish the wave.
  if (PowerUpManager::FinishingOddWave(nextWave)) return false;
  std::vector<UpgradeElementSO*> candidates = Candidates(Progress().bestChapterWave.chapter);
  if (candidates.empty()) return false;

  // Read once per opening, so the same flow applies from the deal to the close.
  NewPowerUpRV = DVR::RV_NEW_GET_ALL_ABILITIES();
  PowerUpManager::Instance()->WindowActive = true;
  // The window itself is the holder, and `Close` must release with the same one.
  References().speedManager->PauseFor(this);
  Deal(std::move(candidates));
  sdk::Analytics::RewardedAdSuggested(RV_Placement_Name);

  // For `nextWave` 3 the labels read 1, 2 and 3.
  previousWaveNumber->SetText(engine::NumberText(nextWave - 2));
  currentWaveNumber->SetText(engine::NumberText(nextWave - 1));
  nextWaveNumber->SetText(engine::NumberText(nextWave));
  return true;
}

void PowerUpWindow::DEBUG_RerollPowerUps() {
  // The largest int lets power-ups of all worlds through; maxed ones are still left out.
  std::vector<UpgradeElementSO*> candidates = Candidates(std::numeric_limits<int>::max());
  if (!candidates.empty()) Deal(std::move(candidates));
}

void PowerUpWindow::Deal(std::vector<UpgradeElementSO*> candidates) {
  // A proposal still waiting from the previous deal would otherwise move the new cards.
  StopAllRoutines();
  // Must be set before `DealtCards` is used below. With 2 candidates and 3 cards, 2 are dealt and
  // the third stays hidden.
  availablePowerUpCount = static_cast<int>(std::min(candidates.size(), powerUpElements.size()));
  for (UpgradeElement* card : powerUpElements) {
    tween::Kill(card->GetObject());
    card->GetObject().SetActive(false);
  }
  for (UpgradeElement* card : DealtCards()) {
    const auto drawn = candidates.begin() + engine::Random::Range(0, static_cast<int>(candidates.size()));
    card->SetElement(**drawn);
    // A drawn candidate leaves the pool, so no entry is dealt twice. The pool cannot run dry, as
    // there are never more cards than candidates.
    candidates.erase(drawn);
  }

  powerUpText->SetText("Select one ability");
  // The proposal switches the layout off to move cards freely, so each deal switches it on again.
  powerUpLayout->SetEnabled(true);
  LoseItButtonRoot->SetActive(false);
  RVButtonRoot->SetActive(false);
  // Without the separate proposal, the ad button is offered together with the cards.
  if (!NewPowerUpRV) PopIn(*RVButtonRoot);
  powerUpMenu->SetActive(true);
}

std::span<const engine::Ref<UpgradeElement>> PowerUpWindow::DealtCards() const {
  return std::span(powerUpElements).first(availablePowerUpCount);
}

int PowerUpWindow::PowerUpChosenThisRun() const {
  return static_cast<int>(std::ranges::count_if(DealtCards(), [](UpgradeElement* card) { return card->IsTaken(); }));
}

void PowerUpWindow::OnCardPicked() {
  // With a single card there is no second pick to wait for.
  const int picks = Purchases().powerUpChoiceRunBonusPurchased ? kPicksWithRunBonus : 1;
  // With the run bonus and one card, min(2, 1) lets the first pick finish the choice.
  if (PowerUpChosenThisRun() >= std::min(picks, availablePowerUpCount)) Continue();
}

void PowerUpWindow::UpgradeAllPowerUps() {
  // A reward that comes late finds the wave already finished.
  if (!powerUpMenu->IsActiveSelf()) return;
  for (UpgradeElement* card : DealtCards()) card->Upgrade(/*rewarded=*/true);
  StudioAnalytics::UA::TrackActivityMilestones(StudioAnalytics::UA::RewardedGetAllPowerUpsActivity);
  Continue();
}

void PowerUpWindow::Continue() {
  // Nothing is left to propose in this case, or the proposal is switched off; the counter stays as
  // it is.
  if (!NewPowerUpRV || PowerUpChosenThisRun() == availablePowerUpCount) {
    Close();
  } else if (PowerupChoicesSinceLastRVProposal < DVR::RV_NEW_GET_ALL_ABILITIES_FREQUENCY()) {
    ++PowerupChoicesSinceLastRVProposal;
    Close();
  } else {
    PowerupChoicesSinceLastRVProposal = 0;
    StartRoutine(ProposeRemainingCards());
  }
}

// Needs at least one card that is not taken, since it uses `remaining.front()`. `Continue` ensures
// this by closing when all are taken.
engine::Routine PowerUpWindow::ProposeRemainingCards() {
  // The layout would compete with the tweens for the cards' positions.
  powerUpLayout->SetEnabled(false);
  std::vector<engine::Ref<engine::Object>> remaining;
  for (UpgradeElement* card : DealtCards()) {
    card->canvasGroup->SetInteractable(false);
    if (card->IsTaken()) {
      tween::Fade(card->canvasGroup, 0, 0.25f).Unscaled();
    } else {
      remaining.emplace_back(&card->GetObject());
    }
  }
  // A wait in scaled time would not end while the pause keeps the scale at 0. One second also
  // outlasts the fade of 0.25.
  co_await engine::RealSeconds(1);

  const bool isPair = remaining.size() == 2;
  // Of three cards, one pick leaves a pair for `Anchor_1` and `Anchor_2`; two picks leave a single
  // card for `Anchor_0`.
  tween::Move(remaining.front(), (isPair ? Anchor_1 : Anchor_0)->Position(), 0.5f).Unscaled();
  if (isPair) tween::Move(remaining.back(), Anchor_2->Position(), 0.5f).Unscaled();
  PopIn(*RVButtonRoot);
  // The button to decline comes 3 seconds after the request, later than the one for the ad.
  PopIn(*LoseItButtonRoot, kLoseItDelay);
  powerUpText->SetText("Get all the Abilities!");
}

void PowerUpWindow::Close() {
  StopAllRoutines();
  powerUpMenu->SetActive(false);
  // A reroll may have shown the cards in the middle of a wave.
  if (!std::exchange(PowerUpManager::Instance()->WindowActive, false)) return;
  References().speedManager->UnPauseFor(this);
  References().enemyGenerator->FinishWave();
}

}  // namespace game
