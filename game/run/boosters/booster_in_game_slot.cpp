/*
 * Runs one booster button of a run through a single routine handle, `timer`; while it runs, clicks
 * are ignored. A click asks BoosterManager to apply the effect. On success a timed booster runs
 * Buff, which goes on into Cooldown, and other boosters start Cooldown at once. Cooldown writes
 * the seconds left into the save data, and Init resumes from there. SetVisuals picks BoosterSO
 * from the equipped slot, so it has to run before anything that reads the booster.
 */
#include "game/run/boosters/booster_in_game_slot.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_animation.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/save/save_manager.h"
#include "game/shell/offers/free_booster_rv_popup.h"

namespace game {
namespace {

// Real time that stops in a pause: at a time scale of 2 or 0.5 a second still counts as one
// second, at 0 no time passes.
float UnpausedRealSeconds() { return engine::Clock::TimeScale() > 0 ? engine::Clock::UnscaledDeltaTime() : 0; }

}  // namespace

void BoosterInGameSlot::Describe(engine::Type<BoosterInGameSlot>& type) {
  type.Field("slotIndex", &BoosterInGameSlot::slotIndex);
  type.Field("icon", &BoosterInGameSlot::icon);
  type.Field("emptyIconSprite", &BoosterInGameSlot::emptyIconSprite);
  type.Field("quantityBadge", &BoosterInGameSlot::quantityBadge);
  type.Field("quantity", &BoosterInGameSlot::quantity);
  type.Field("button", &BoosterInGameSlot::button);
  type.Field("cooldownMask", &BoosterInGameSlot::cooldownMask);
  type.Field("cooldownCount", &BoosterInGameSlot::cooldownCount);
  type.Field("glow", &BoosterInGameSlot::glow);
  type.Field("buffTween", &BoosterInGameSlot::buffTween);
  type.Field("outline", &BoosterInGameSlot::outline);
  type.Field("warning", &BoosterInGameSlot::warning);
  type.Field("freeBoosterRvPopup", &BoosterInGameSlot::freeBoosterRvPopup).Default("/*");
  type.Operation("OnClick_TriggerBooster", &BoosterInGameSlot::OnClick_TriggerBooster);
  type.Operation("OnExitInGameState", &BoosterInGameSlot::OnExitInGameState);
}

void BoosterInGameSlot::Init() {
  BoosterManager::onBoosterQuantityChanged().Subscribe(this, &BoosterInGameSlot::UpdateQuantity);
  SetVisuals();
  // SetVisuals has just set BoosterSO, which SaveData needs. A buff is not resumed: TriggerBooster
  // stores the whole cool-down at the moment of use, so a save made during a buff comes back as
  // the full cool-down.
  if (BoosterSO && SaveData().remainingCooldown > 0) StartCooldown(ResumedCooldown());
}

float BoosterInGameSlot::ResumedCooldown() const {
  float& left = SaveData().remainingCooldown;
  const float whole = BoosterSO->Cooldown();
  if (left <= whole) return left;
  // The game saves no more than the whole cool-down: a file that holds more would keep the booster from use for
  // longer than it ever does, or for good.
  auto& owned = Progress().boostersOwnedDic;
  engine::Log::Warning("{}: progression.boostersOwned[{}].Item2.remainingCooldown is {}, beyond 0 to {}: it is now {}",
                       SaveManager::filename, std::distance(owned.begin(), owned.find(BoosterSO->type)),
                       engine::NumberText(left), engine::NumberText(whole), engine::NumberText(whole));
  // `left` refers to the save record, so this corrects the record as well as the result. With a
  // whole cool-down of 30, a saved 500 becomes 30 in both, while a saved 12 has already been
  // returned as it is.
  return left = whole;
}

BoosterSaveData& BoosterInGameSlot::SaveData() const {
  // Adds the record, with its type filled in, when the booster has none, and leaves an existing
  // one alone. BoosterSO must be set.
  return Progress().boostersOwnedDic.try_emplace(BoosterSO->type, BoosterSaveData{BoosterSO->type}).first->second;
}

void BoosterInGameSlot::SetVisuals() {
  game::BoosterSO* equipped = References().BoosterManager->Definition(Progress().boostersEquiped[slotIndex]);
  // A resumed cool-down belongs to the booster that is being replaced.
  if (equipped != BoosterSO && timer.IsRunning()) OnExitInGameState();
  // Assigned only after the reset above, which must still see the old booster to end its buff and
  // clear its saved cool-down.
  BoosterSO = equipped;

  GetObject().SetActive(Progress().onboardingStep >= NewOnboardingManager::AskToUseBooster);
  icon->SetSprite(equipped ? equipped->icon : emptyIconSprite);
  quantityBadge->SetActive(equipped != nullptr);
  outline->SetActive(equipped != nullptr);
  UpdateQuantity();
}

void BoosterInGameSlot::UpdateQuantity() {
  // An empty slot keeps its old text; SetVisuals hides the badge for it.
  if (BoosterSO) quantity->SetText(fmt::format("x{}", BoosterManager::Quantity(BoosterSO->type)));
}

void BoosterInGameSlot::OnClick_TriggerBooster() {
  if (timer.IsRunning() || !BoosterSO) return;
  if (!References().BoosterManager->TriggerBooster(BoosterSO->type, slotIndex)) {
    // A use can also fail with stock left, for want of enemies or of an effect. Only an empty
    // stock opens the offer.
    if (SaveData().quantity == 0) freeBoosterRvPopup->OpenPopup(BoosterSO);
  } else if (BoosterSO->timedBuff) {
    timer = StartRoutine(Buff(BoosterSO->buffDuration));
  } else {
    StartCooldown(BoosterSO->Cooldown());
  }
}

void BoosterInGameSlot::StartCooldown(float duration) {
  // Two countdowns at once would both write the mask, the count and the save record.
  timer.Stop();
  timer = StartRoutine(Cooldown(duration));
}

engine::Routine BoosterInGameSlot::Buff(float duration) {
  button->SetInteractable(false);
  cooldownCount->GetObject().SetActive(true);
  glow->SetActive(true);
  buffTween->Play();
  for (float left = duration; left > 0; left -= UnpausedRealSeconds()) {
    ShowSecondsLeft(left);
    co_await engine::NextFrame();
  }
  FinishBuffDuration();
  // Awaited inside this routine, so `timer` keeps running from the buff to the end of the
  // cool-down and clicks stay ignored. StartCooldown would stop the very routine that called it.
  co_await Cooldown(BoosterSO->Cooldown());
}

engine::Routine BoosterInGameSlot::Cooldown(float duration) {
  button->SetInteractable(false);
  cooldownMask->GetObject().SetActive(true);
  cooldownCount->GetObject().SetActive(true);
  // The mask is measured against the whole cool-down, so a resumed one starts partly filled: 12
  // left of 30 gives 0.4. Taking the larger value keeps the fraction within 1 when a caller passes
  // a longer duration.
  const float whole = std::max(duration, BoosterSO->Cooldown());
  for (float left = duration; left > 0; left -= UnpausedRealSeconds()) {
    // Changes the record in memory each frame; this routine does not commit it.
    SaveData().remainingCooldown = left;
    cooldownMask->SetFillAmount(left / whole);
    ShowSecondsLeft(left);
    co_await engine::NextFrame();
  }
  // A duration of zero or less skips the loop and comes straight here, so the button is usable
  // again at once.
  FinishCooldown();
}

void BoosterInGameSlot::ShowSecondsLeft(float seconds) {
  const int whole = engine::SaturatingCast<int>(seconds);
  // Writes the text only when the whole number changes, not on each frame. The initial -1 matches
  // no time that is left, so the first call writes.
  if (std::exchange(shownSeconds, whole) != whole) cooldownCount->SetText(engine::NumberText(whole));
}

void BoosterInGameSlot::FinishBuffDuration() {
  glow->SetActive(false);
  buffTween->Stop();
  // OnExitInGameState also comes here for boosters without a buff; EndTimedBuff does nothing for
  // those kinds.
  References().BoosterManager->EndTimedBuff(BoosterSO->type);
}

void BoosterInGameSlot::FinishCooldown() {
  // Zero tells Init that there is nothing to resume.
  SaveData().remainingCooldown = 0;
  button->SetInteractable(true);
  cooldownMask->GetObject().SetActive(false);
  cooldownCount->GetObject().SetActive(false);
}

void BoosterInGameSlot::OnExitInGameState() {
  // Stopped first, so that the routine cannot write a remaining time again after the reset. Both
  // finishing steps then run whichever phase was active, and both need BoosterSO.
  timer.Stop();
  if (!BoosterSO) return;
  FinishBuffDuration();
  FinishCooldown();
}

void BoosterInGameSlot::FillBoardWarningMessage() {
  warning->SetTrigger("Popup");
  ButtonToy::ToyManager::Instance()->SpawnManager().FlashAllSlots();
}

}  // namespace game
