/*
 * Moves a bill along a curved path in its parent's space while it grows from nothing to full size.
 */
#include "game/run/board/feedback/bill.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kFlightPace = 1.35f;

}  // namespace

void Bill::Describe(engine::Type<Bill>& type) {
  type.Base<sdk::PoolableGameObject>();
  type.Field("parabola", &Bill::parabola);
}

engine::Routine Bill::Fly(engine::Vec3 target, float duration) {
  engine::Object& bill = GetObject();
  bill.SetLocalScale(0);
  engine::tween::Scale(bill, 1, kGrowSeconds);

  const engine::Vec3 start = bill.LocalPosition();
  // A target 1 above the start gives a height of 3, and a sideways bend between -1 and 1.
  const float height = target.y - start.y + BaseParabolaHeight;
  const float side = engine::Random::Range(-height / 3, height / 3);
  const engine::Vec3 arc = engine::kUp * height + glm::cross(engine::Normalized(target - start), engine::kUp) * side;
  // A duration of 0.5 leaves 0.3, which the faster pace covers in about 0.22 seconds. The duration
  // must exceed kGrowSeconds, or the loop never moves the bill.
  const float flightSeconds = duration - kGrowSeconds;
  for (float time = 0; time < flightSeconds;) {
    // Time advances before the move, so the last pass clamps to 1 and uses the target itself.
    time += engine::Clock::DeltaTime() * kFlightPace;
    const float progress = engine::Clamp01(time / flightSeconds);
    bill.SetLocalPosition(engine::Lerp(start, target, progress) + arc * parabola.Evaluate(progress));
    co_await engine::NextFrame();
  }
}

}  // namespace game
