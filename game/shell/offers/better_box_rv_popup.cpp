/*
 * Offers a better box for a rewarded video, at most once per configured wait. OpenPopup checks
 * that the offer is due and shows the picture of the box; the reward then spawns the box and
 * restarts the wait. Both steps work out the tier from the current world instead of passing it on.
 */
#include "game/shell/offers/better_box_rv_popup.h"

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/meta/onboarding/tutorial_gates.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/device/haptic_manager.h"

namespace game {
namespace {

constexpr int kRunsBeforeOffer = 3;
// Indexed by world minus 1: world 3 gives tier 4 and world 10 gives tier 8. A number outside 1 to
// 10 takes the first entry, tier 3.
constexpr int kTierByWorld[] = {3, 3, 4, 5, 5, 6, 6, 7, 7, 8};

}  // namespace

void BetterBoxRVPopup::Describe(engine::Type<BetterBoxRVPopup>& type) {
  type.Base<RunOfferPopup>();
  type.Field("boxImage", &BetterBoxRVPopup::boxImage);
  type.Field("boxSprites", &BetterBoxRVPopup::boxSprites);
}

int BetterBoxRVPopup::BoxTierToSpawn() {
  const int world = Progress().currentChapterNumber;
  return kTierByWorld[world >= 1 && world <= std::ssize(kTierByWorld) ? world - 1 : 0];
}

bool BetterBoxRVPopup::IsDue() {
  // A box taken at a time that has not come yet was taken before the clock was set back: the wait goes on from it.
  return DVR::RV_BETTER_STARTING_BOX() && IsPastBasicTutorial() &&
         Progress().worldAttemptsDictionary.GetTotalAttempt() >= kRunsBeforeOffer &&
         engine::Calendar::Since(lastBetterBoxTakenTime).TotalSeconds() >= DVR::RV_BETTER_STARTING_BOX_FREQUENCY();
}

void BetterBoxRVPopup::OpenPopup() {
  if (!IsDue()) return;
  // The map needs a sprite for each tier in kTierByWorld, since operator[] adds an empty entry for
  // a missing key.
  boxImage->SetSprite(boxSprites[BoxTierToSpawn()]);
  Show();
}

void BetterBoxRVPopup::SpawnBetterBox() {
  // Taking the reward restarts the wait; seeing the popup or closing it does not.
  lastBetterBoxTakenTime = engine::Calendar::Now();
  ButtonToy::SpawnManager& tray = ButtonToy::ToyManager::Instance()->SpawnManager();
  if (ButtonToy::Slot* slot = tray.GetAvailableSlot()) {
    tray.SpawnObjectByTier(ButtonToyType::BaseButton, BoxTierToSpawn(), slot, /*rotation=*/0);
  }
  HapticManager::CallHaptic_MoveBox();
}

}  // namespace game
