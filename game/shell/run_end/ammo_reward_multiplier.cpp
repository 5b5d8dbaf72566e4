/*
 * Turns the position of a swinging arrow into a multiplier and three multiplied reward amounts.
 * The animator calls SetMultiplier as the arrow moves, and that writes the multiplier to a data
 * bank value from which RefreshRewardAmounts derives the rewards. Show opens a round by setting
 * the state to Waiting; the first claim or skip stops the arrow and closes the round, so later
 * ones are ignored until the next Show. Neither hides the gauge: ShowAndWaitForClaim ends only
 * when Hide invokes its event.
 */
#include "game/shell/run_end/ammo_reward_multiplier.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

namespace game {

using enum EndOfLevelRewardMultiplierRewardState;

void AmmoRewardMultiplier::GaugeData::Describe(engine::Type<GaugeData>& type) {
  type.Field("multiplierCount", &GaugeData::multiplierCount);
  type.Field("gauge", &GaugeData::gauge);
  type.Field("controller", &GaugeData::controller);
  type.Field("multipliersTexts", &GaugeData::multipliersTexts);
}

// The references marked optional are the ones this code tests for null before use. The others are
// dereferenced unchecked, so a scene must set them.
void AmmoRewardMultiplier::Describe(engine::Type<AmmoRewardMultiplier>& type) {
  using Self = AmmoRewardMultiplier;
  type.Field("baseAmountDamage", &Self::baseAmountDamage);
  type.Field("baseAmountFireRate", &Self::baseAmountFireRate);
  type.Field("baseAmountHealth", &Self::baseAmountHealth);
  type.Field("multiplier", &Self::multiplier);
  type.Field("rewardAmountDamage", &Self::rewardAmountDamage);
  type.Field("rewardAmountFireRate", &Self::rewardAmountFireRate);
  type.Field("rewardAmountHealth", &Self::rewardAmountHealth);
  type.Field("onMultiplierShow", &Self::onMultiplierShow).Optional();
  type.Field("onMultiplierHide", &Self::onMultiplierHide).Optional();
  type.Field("hideOnAwake", &Self::hideOnAwake);
  type.Field("animator", &Self::animator);
  type.Field("rvButton", &Self::rvButton).Optional();
  type.Field("rvCanvasGroup", &Self::rvCanvasGroup);
  type.Field("skipButtonGo", &Self::skipButtonGo).Optional();
  type.Field("gauges", &Self::gauges);
  type.Operation("SetMultiplier", &Self::SetMultiplier);
  type.Operation("GetGemsMultiplierReward", &Self::GetGemsMultiplierReward);
  type.Operation("Skip", &Self::Skip);
  type.Operation("Hide", &Self::Hide);
}

// Starting hidden leaves the state at NotAvailable, so claims and skips do nothing until the first
// Show.
void AmmoRewardMultiplier::OnCreate() {
  if (hideOnAwake) {
    Hide();
  } else {
    Show();
  }
  // The two lists pair up by index: x4 goes with "Medium".
  SetMultipliers({2, 3, 4, 5}, {"Lowest", "Low", "Medium", "High"});
}

void AmmoRewardMultiplier::OnEnable() {
  for (sdk::IntScriptableData* base : {baseAmountDamage, baseAmountFireRate, baseAmountHealth}) {
    base->OnValueChange().Subscribe(this, [this](int) { RefreshRewardAmounts(); });
  }
  // The subscriptions hear nothing while the component is disabled, so base amounts set in the
  // meantime are picked up here.
  RefreshRewardAmounts();
}

void AmmoRewardMultiplier::OnDisable() {
  for (sdk::IntScriptableData* base : {baseAmountDamage, baseAmountFireRate, baseAmountHealth}) {
    base->OnValueChange().Unsubscribe(this);
  }
}

// Shows the faces built for this number of multipliers and hides the rest. A length mismatch
// returns before anything has changed, so the previous lists and face stay in place.
void AmmoRewardMultiplier::SetMultipliers(std::vector<int> multipliers, std::vector<std::string> analyticsMultipliers) {
  if (multipliers.size() != analyticsMultipliers.size()) {
    engine::Log::Error("Multipliers & Analytics multipliers arrays should have the same size");
    return;
  }
  for (const GaugeData& face : gauges) {
    // The test for an empty list also protects LabelSegments, which takes a remainder by the
    // count.
    const bool fits = face.multiplierCount == std::ssize(multipliers) && !multipliers.empty();
    face.gauge->SetActive(fits);
    if (!fits) continue;
    animator->SetController(face.controller);
    LabelSegments(face, multipliers);
  }
  // The lists are moved only after the loop, which still reads them for the labels.
  Multipliers = std::move(multipliers);
  AnalyticsMultipliers = std::move(analyticsMultipliers);
}

// The index climbs to the last multiplier and then steps back by one per segment. With 2, 3, 4, 5
// and seven texts the labels read x2 x3 x4 x5 x4 x3 x2. An eighth text would wrap round to x5.
void AmmoRewardMultiplier::LabelSegments(const GaugeData& face, std::span<const int> multipliers) {
  const std::size_t count = multipliers.size();
  std::size_t index = 0;
  for (std::size_t segment = 0; segment < face.multipliersTexts.size(); ++segment) {
    face.multipliersTexts[segment]->SetText(fmt::format("x{}", multipliers[index]));
    index = segment + 1 < count ? index + 1 : (index + count - 1) % count;
  }
}

void AmmoRewardMultiplier::SetMultiplier(int multiplierIndex) {
  if (multiplierIndex < 0 || multiplierIndex >= std::ssize(Multipliers)) return;
  multiplier->SetValue(Multipliers[multiplierIndex]);
  // Must follow SetValue, because the refresh reads the multiplier back from the data bank.
  RefreshRewardAmounts();
  CurrentMultiplierIndex = multiplierIndex;
}

int AmmoRewardMultiplier::Multiplier() const { return multiplier->Value(); }

void AmmoRewardMultiplier::RefreshRewardAmounts() {
  // A base of 30 under x4 gives 120. A multiplier of 0 makes all three rewards 0.
  rewardAmountDamage->SetValue(engine::SaturatingMultiply(baseAmountDamage->Value(), Multiplier()));
  rewardAmountFireRate->SetValue(engine::SaturatingMultiply(baseAmountFireRate->Value(), Multiplier()));
  rewardAmountHealth->SetValue(engine::SaturatingMultiply(baseAmountHealth->Value(), Multiplier()));
}

float AmmoRewardMultiplier::Speed() const { return animator->Speed(); }
void AmmoRewardMultiplier::SetSpeed(float speed) { animator->SetSpeed(speed); }

void AmmoRewardMultiplier::Show() {
  GetObject().SetActive(true);
  rewardState = Waiting;
  ShowButtons(true);
  MoveArrow();
  if (onMultiplierShow) onMultiplierShow->Invoke();
}

void AmmoRewardMultiplier::Hide() {
  GetObject().SetActive(false);
  if (onMultiplierHide) onMultiplierHide->Invoke();
}

engine::Routine AmmoRewardMultiplier::ShowAndWaitForClaim() {
  // Without the hide event the routine could never end, so it returns before Show and the gauge is
  // not opened.
  if (!onMultiplierHide) {
    engine::Log::Warning("On Multiplier Hide event is not set, nothing to wait for");
    co_return;
  }
  Show();

  bool hidden = false;
  const engine::Tracked waiting;
  // The flag and the subscription's key live in the coroutine frame, so the captured reference
  // stays valid while the routine is suspended between frames.
  onMultiplierHide->OnInvoked().Subscribe(&waiting, [&hidden] { hidden = true; });
  while (!hidden) co_await engine::NextFrame();
}

// The reward is not paid here. Stopping the arrow leaves the last multiplier in the data bank,
// where Multiplier can read it later.
void AmmoRewardMultiplier::GetGemsMultiplierReward() {
  if (rewardState != Waiting) return;
  StopArrow();
  rewardState = Claimed;
  ShowButtons(false);
}

void AmmoRewardMultiplier::Skip() {
  // Before its first showing the gauge has no say over the button that it shares with the fixed multiplier.
  if (rewardState != Waiting) return;
  StopArrow();
  rewardState = Skipped;
}

// The animator and the button group switch together, so the group accepts input only while the
// arrow swings. With the animator off, no further animation call replaces the chosen multiplier.
void AmmoRewardMultiplier::SetArrowMoving(bool moving) {
  animator->SetEnabled(moving);
  rvCanvasGroup->SetInteractable(moving);
}

void AmmoRewardMultiplier::ShowButtons(bool shown) {
  if (rvButton) rvButton->GetObject().SetActive(shown);
  if (skipButtonGo) skipButtonGo->SetActive(shown);
}

}  // namespace game
