/*
 * Loops a hand over the board from one object to another for as long as the component runs. The
 * routine started in OnStart looks up both objects anew before each pass, turns them into canvas
 * positions and slides the hand between the two. Reach uses the same two ends to tell how much of
 * the screen a pass covers.
 */
#include "game/meta/onboarding/onboarding_hand.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "game/game_references.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/boxes/button_object.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/shell/widgets/canvas_positioning_extensions.h"

namespace game {
namespace {

using CanvasPositioningExtensions::WorldToCanvasPosition;

constexpr float kPauseAtBox = 1;
constexpr float kDragTime = 1;
constexpr float kPauseAtTarget = 0.3333f;

}  // namespace

void OnboardingHand::Describe(engine::Type<OnboardingHand>& type) {
  type.Field("handRect", &OnboardingHand::handRect);
  type.Field("isMerging", &OnboardingHand::isMerging);
}

void OnboardingHand::OnStart() {
  _canvas = handRect->GetObject().GetInParents<engine::ui::Canvas>();
  StartRoutine(Demonstrate());
}

engine::Routine OnboardingHand::Demonstrate() {
  // The wait sits in the loop's header so that continue passes through it too: without a box the
  // routine looks again next frame and does not spin.
  for (;; co_await engine::NextFrame()) {
    const bool hasBox = FindTargets();
    handRect->GetObject().SetActive(hasBox);
    if (!hasBox) continue;

    // Both ends are fixed here for the whole pass, so a box that moves meanwhile is only followed
    // from the next pass on.
    from = engine::Vec2(WorldToCanvasPosition(*_canvas, _ammoBox->Position()));
    to = engine::Vec2(WorldToCanvasPosition(*_canvas, _gridElement->Position()));
    handRect->SetAnchoredPosition(from);
    co_await engine::Seconds(kPauseAtBox);
    for (float elapsed = 0; elapsed < kDragTime; co_await engine::NextFrame()) {
      elapsed += engine::Clock::DeltaTime();
      // The last frame may overshoot, as in 0.99 + 0.03 = 1.02 seconds; the clamp to 1 lands the
      // hand exactly on the target.
      handRect->SetAnchoredPosition(engine::Lerp(from, to, std::min(elapsed / kDragTime, 1.0f)));
    }
    co_await engine::Seconds(kPauseAtTarget);
  }
}

std::optional<engine::Rect> OnboardingHand::Reach() const {
  if (!handRect->GetObject().IsActive()) return std::nullopt;
  // The hand's rectangle where it is now, moved to each end.
  const engine::Rect now = handRect->ScreenRect();
  // Screen pixels per canvas unit: a hand 200 pixels high with a local height of 100 gives 2. The
  // lower bound of 1 avoids a division by zero.
  const float scale = now.height / std::max(handRect->LocalRect().height, 1.0f);
  const engine::Vec2 here = handRect->AnchoredPosition();
  // Offsets from the hand to the outer ends on each axis. With ends at x 0 and 300 and the hand at
  // 100, low is -100 and high is 200, so the width grows by 300 units wherever the hand is.
  const engine::Vec2 low = glm::min(from, to) - here, high = glm::max(from, to) - here;
  return engine::Rect{now.x + low.x * scale, now.y + low.y * scale, now.width + (high.x - low.x) * scale,
                      now.height + (high.y - low.y) * scale};
}

bool OnboardingHand::FindTargets() {
  const auto& boxes = References().ammoBoxManager->GeneratedAmmoBoxes();
  if (boxes.empty()) return false;
  _ammoBox = &boxes[0]->GetObject();
  // A merge needs two boxes; with one, even a merging hand points at the exit's tile. The second
  // box is the fallback target that UpdateMergeTargets may replace.
  if (isMerging && boxes.size() > 1) {
    _gridElement = &boxes[1]->GetObject();
    UpdateMergeTargets();
  } else if (const engine::Object* exitTile = GetObject().Root().FindDescendant("X:5, Y:0")) {
    _gridElement = exitTile->Children().front();
  }
  return _gridElement != nullptr;
}

void OnboardingHand::UpdateMergeTargets() {
  const auto& boxes = References().ammoBoxManager->GeneratedAmmoBoxes();
  const auto inTray =
      std::ranges::find_if(boxes, [](const auto& box) { return box->State() == ButtonToy::State::Slot; });
  if (inTray != boxes.end()) {
    _gridElement = &(*inTray)->GetObject();
    // Needs two boxes, which FindTargets has checked. When the box in the tray is the first one,
    // the second is dragged, so a box is never shown moving onto itself.
    _ammoBox = &boxes[inTray == boxes.begin() ? 1 : 0]->GetObject();
  } else if (const auto* slot = ButtonToy::ToyManager::Instance()->SpawnManager().GetAvailableSlot()) {
    _gridElement = &slot->GetObject();
  }
}

}  // namespace game
