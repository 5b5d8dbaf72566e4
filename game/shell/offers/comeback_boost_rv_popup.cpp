/*
 * Offers a returning player a timed boost of three factors in PowerUpManager. The popup opens when
 * the grid is loaded, either at start or on the grid's event, and the conditions are tested at
 * that moment. The reward starts a routine that raises the factors, runs the dial and puts the
 * factors back to 1.
 */
#include "game/shell/offers/comeback_boost_rv_popup.h"

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/power_ups/power_up_manager.h"

namespace game {
namespace {

using engine::Clock;

constexpr double kMinutesAway = 30;
constexpr float kTurretBoost = 1.25f;
constexpr float kAmmoBoost = 1.5f;

}  // namespace

void ComebackBoostRVPopup::Describe(engine::Type<ComebackBoostRVPopup>& type) {
  type.Base<RunOfferPopup>();
  type.Field("buffIndicator", &ComebackBoostRVPopup::buffIndicator);
  type.Field("dial", &ComebackBoostRVPopup::dial);
  type.Field("buffDuration", &ComebackBoostRVPopup::buffDuration);
}

bool ComebackBoostRVPopup::CannotOpenPopup() {
  // Any one of these keeps the popup shut. The time away counts from the last recorded time: 29
  // minutes are too few, exactly 30 are enough.
  return !DVR::RV_COMEBACK_BOOST() || !IsRunUnguided() ||
         engine::Calendar::Since(Progress().lastRecordedTime.At()).TotalMinutes() < kMinutesAway ||
         !Progress().IsInGame();
}

void ComebackBoostRVPopup::OnStart() {
  ButtonToy::GridManager& grid = ButtonToy::ToyManager::Instance()->GridManager();
  if (grid.GridLoaded()) {
    OpenPopup();
  } else {
    grid.onGridLoaded.Subscribe(this, &ComebackBoostRVPopup::OpenPopup);
  }
}

void ComebackBoostRVPopup::OpenPopup() {
  if (!CannotOpenPopup()) Show();
}

void ComebackBoostRVPopup::StartComebackBonus() {
  // An earlier countdown left running would reset the factors while the new boost still has time
  // left.
  StopAllRoutines();
  StartRoutine(BuffDuration());
}

engine::Routine ComebackBoostRVPopup::BuffDuration() {
  SetBoosted(true);
  for (float elapsed = 0; elapsed < buffDuration;) {
    dial.Show(buffDuration - elapsed, buffDuration);
    co_await engine::NextFrame();
    // Paused frames do not count, and the unscaled delta keeps the length in real seconds: at a
    // time scale of 2, a boost of 120 seconds still lasts 120.
    if (Clock::TimeScale() > 0) elapsed += Clock::UnscaledDeltaTime();
  }
  SetBoosted(false);
}

void ComebackBoostRVPopup::SetBoosted(bool boosted) {
  PowerUpManager& powerUps = *PowerUpManager::Instance();
  // The factors are assigned, not multiplied, so a second start does not stack the boost.
  powerUps.RVComebackDamageBoost = boosted ? kTurretBoost : 1;
  powerUps.RVComebackFireRateBoost = boosted ? kTurretBoost : 1;
  powerUps.RVComebackAmmoBoost = boosted ? kAmmoBoost : 1;
  buffIndicator->SetActive(boosted);
}

}  // namespace game
