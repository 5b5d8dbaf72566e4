/*
 * Takes the top item off the first pile, lets it board and ride along the spline, and stacks it on
 * the last pile when the ride ends. In between, the item belongs to neither pile and only its
 * tweens move it. Several rides overlap: with the default values one leaves about every 0.3
 * seconds and travels for 5.
 */
#include "game/run/conveyor/conveyor_belt.h"

#include "engine/core/clock.h"
#include "engine/motion/spline.h"
#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/flow/speed_manager.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.4f;
constexpr float kBoardingSeconds = 0.3f;

}  // namespace

void ConveyorBelt::Describe(engine::Type<ConveyorBelt>& type) {
  type.Field("transportingRate", &ConveyorBelt::transportingRate);
  type.Field("transportingSpeed", &ConveyorBelt::transportingSpeed);
  type.Field("spline", &ConveyorBelt::spline).Default(".");
  type.Field("firstStacker", &ConveyorBelt::firstStacker);
  type.Field("lastStacker", &ConveyorBelt::lastStacker);
}

void ConveyorBelt::OnUpdate() {
  // Speeding up bypasses the timer without resetting it, so the wait goes on from the same value
  // afterwards.
  if (References().speedManager->isSpeedUp()) {
    StartTransporting();
  } else if (m_timer >= transportingRate) {
    StartTransporting();
    // The wait starts over even if the pile was empty, so an item that arrives just after may wait
    // a full interval.
    m_timer = 0;
  } else {
    m_timer += engine::Clock::DeltaTime();
  }
}

void ConveyorBelt::StartTransporting() {
  namespace tween = engine::tween;
  using engine::Ease;

  engine::Object* item = firstStacker->GetObject();
  if (!item) return;
  // The item may still be flying to its place in the pile. That tween would compete with the ride
  // for its position.
  tween::Kill(item);
  tween::Rotate(item, GetObject().Rotation(), kTurnSeconds).SetEase(Ease::Linear);
  // Captures the spline and the item by value, because the function runs on every step of the
  // ride, long after this method has returned.
  const auto place = [path = spline, item](float distance) { item->SetPosition(path->PointAt(distance)); };
  engine::Sequence(item)
      .Append(tween::Move(item, spline->PointAt(0), kBoardingSeconds).SetEase(Ease::Linear))
      .Append(tween::Value(item, 0.0f, spline->Length(), transportingSpeed, place).SetEase(Ease::Linear))
      .OnComplete(this, [this, item] { lastStacker->Stack(*item); });
}

}  // namespace game
