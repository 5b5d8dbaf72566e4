/*
 * Takes a boost button through cooldown, proposal and buff, each a routine that starts the next
 * one as it ends. OnEnable begins with a random delay; a reward makes StartBuff stop the current
 * routine and go to the buff. Without cooldownAndRepropose, the button disappears after one
 * proposal or buff. The boost itself is a factor in PowerUpManager, which outlasts a stopped
 * routine and has to be reset separately.
 */
#include "game/shell/offers/timed_rv_button.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/game_references.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/hud/pop_in.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

using engine::Clock;

constexpr float kBoost = 2;
/// In the order of `TimedRVType`.
constexpr float PowerUpManager::*kFactors[] = {&PowerUpManager::RVDamageBoost, &PowerUpManager::RVFireRateBoost,
                                               &PowerUpManager::RVTokenBoost};

// The type's number is the index into kFactors, so a new type needs an entry there, or the access
// runs past the end of the array.
void SetFactor(TimedRVButton::TimedRVType type, float factor) {
  *PowerUpManager::Instance().*kFactors[static_cast<int>(type)] = factor;
}

}  // namespace

void TimedRVButton::Describe(engine::Type<TimedRVButton>& record) {
  record.Field("type", &TimedRVButton::type);
  record.Field("startDelayInterval", &TimedRVButton::startDelayInterval);
  record.Field("cooldown", &TimedRVButton::cooldown);
  record.Field("proposalDuration", &TimedRVButton::proposalDuration);
  record.Field("buffDuration", &TimedRVButton::buffDuration);
  record.Field("cooldownAndRepropose", &TimedRVButton::cooldownAndRepropose);
  record.Field("dial", &TimedRVButton::dial);
  record.Field("priceIcon", &TimedRVButton::priceIcon);
  record.Field("pivot", &TimedRVButton::pivot);
  record.Field("group", &TimedRVButton::group);
  record.Field("pivotAnimator", &TimedRVButton::pivotAnimator);
  record.Field("starsFX", &TimedRVButton::starsFX);
  record.Field("ticketButton", &TimedRVButton::ticketButton);
  record.Operation("OnClick", &TimedRVButton::OnClick);
}

std::string TimedRVButton::PlacementName() const { return fmt::format("TIMED_BOOST_{}", engine::EnumName(type)); }

void TimedRVButton::OnEnable() {
  // This one switch governs the button whatever its type.
  if (!DVR::RV_TIMED_TOKEN_DROP_RATE_BOOST()) {
    GetObject().SetActive(false);
    return;
  }
  // Sets the scale to 0 before the cooldown starts, whose shrinking animation would otherwise be
  // seen.
  HideAtOnce();
  StartRoutine(EnterCooldown(engine::Random::Range(startDelayInterval.x, startDelayInterval.y)));
}

void TimedRVButton::OnStart() {
  ticketButton->Initialize(PlacementName(), [this] { StartBuff(); });
  ticketButton->OfferOnlyWhile([] { return References().enemyGenerator->HasWaveToFight(); });
}

void TimedRVButton::OnDisable() {
  StopAllRoutines();
  HideAtOnce();
  // The scene may be closing.
  if (PowerUpManager* powerUps = PowerUpManager::Instance()) {
    // A stopped BuffDuration never reaches its own reset, so the factors return to 1 here.
    for (const auto factor : kFactors) powerUps->*factor = 1;
  }
}

bool TimedRVButton::TryShowRewardVideo() {
  // Tested first, so that no video starts when there is nothing to give.
  return ticketButton->GivesSomething() &&
         AdsManager::Instance()->TryShowRewardVideo(PlacementName(), {}, /*inRunRV=*/true);
}

void TimedRVButton::StartBuff() {
  // With the run over, nothing would ever end the boost.
  if (!IsLive()) return;
  // The proposal's countdown would otherwise run out during the boost and start a cooldown. A
  // boost already running starts over at full length.
  StopAllRoutines();
  StartRoutine(BuffDuration(buffDuration));
}

engine::Routine TimedRVButton::EnterCooldown(float duration) {
  ShowPhase(Phase::kCooldown);
  // A pop-in that is still playing would change the same scale as the shrinking below.
  engine::tween::Kill(pivot);
  engine::tween::Scale(pivot, 0, 0.5f).SetEase(engine::Ease::InBack).Unscaled();

  // Looked at in game time, so that no offer starts during a pause.
  const double end = Clock::UnscaledTime() + duration;
  // The duration is a minimum: the wait goes on while the run is guided or the ticket button has
  // nothing to give. A pause of 60 seconds uses up a cooldown of 60, but the offer still waits for
  // the next check in game time.
  while (Clock::UnscaledTime() < end || !IsRunUnguided() || !ticketButton->GivesSomething()) {
    co_await engine::Seconds(1);
  }
  // Started as a routine of its own, so this one ends and repeated cycles do not nest.
  StartRoutine(ProposeBonus(proposalDuration));
}

engine::Routine TimedRVButton::ProposeBonus(float duration) {
  sdk::Analytics::RewardedAdSuggested(PlacementName());
  ShowPhase(Phase::kProposal);
  PopIn(*pivot);
  co_await CountDown(duration, /*whileItGivesSomething=*/true);
  EndCycle();
}

engine::Routine TimedRVButton::BuffDuration(float duration) {
  SetFactor(type, kBoost);
  ShowPhase(Phase::kBuff);
  // The offer may have run out, and shrunk away, during its video.
  if (pivot->LocalScale().x != 1) PopIn(*pivot);
  co_await CountDown(duration);
  SetFactor(type, 1);
  EndCycle();
}

// Runs for the given unscaled seconds, and longer while the run is guided, so that neither an
// offer nor a boost runs out during guidance. Unlike game time, unscaled time also passes in a
// pause.
engine::Routine TimedRVButton::CountDown(float duration, bool whileItGivesSomething) {
  float elapsed = 0;
  do {
    dial.Show(duration - elapsed, duration);
    co_await engine::NextFrame();
    elapsed += Clock::UnscaledDeltaTime();
    // An offer stops early once its reward would be of no use. A buff leaves the flag off and
    // keeps its full time.
    if (whileItGivesSomething && !ticketButton->GivesSomething()) break;
  } while (elapsed < duration || !IsRunUnguided());
  // The last frame drawn still showed time left, above all after the early exit.
  dial.Show(0, duration);
}

void TimedRVButton::EndCycle() {
  // A new cooldown shrinks the button with an animation; without one, it has to be hidden here.
  if (cooldownAndRepropose) {
    StartRoutine(EnterCooldown(cooldown));
  } else {
    HideAtOnce();
  }
}

// Sets every part for the given phase, so no phase depends on which one came before. Only a
// proposal is clickable, which keeps clicks out of the cooldown and the buff.
void TimedRVButton::ShowPhase(Phase phase) {
  group->SetInteractable(phase == Phase::kProposal);
  priceIcon->SetActive(phase == Phase::kProposal);
  starsFX->SetActive(phase == Phase::kBuff);
  pivotAnimator->SetBool("Propose", phase == Phase::kProposal);
  pivotAnimator->SetBool("Buff", phase == Phase::kBuff);
}

void TimedRVButton::HideAtOnce() {
  // A running animation would go on changing the scale after it is set to 0.
  engine::tween::Kill(pivot);
  pivot->SetLocalScale(0);
}

}  // namespace game
