/*
 * Carries a bulge from point to point along a path and returns it to the pool after the last one.
 */
#include "game/run/board/feedback/pipe_bulge.h"

#include "engine/core/clock.h"
#include "engine/motion/tween.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game::ButtonToy {
namespace {

constexpr float kSwellSeconds = 0.1f;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void PipeBulge::Describe(engine::Type<PipeBulge>& type) {
  type.Base<sdk::PoolableGameObject>();
  type.Field("speed", &PipeBulge::speed);
}

// Taken once, before Init changes the scale, so that reuse from the pool does not shrink the bulge
// further.
void PipeBulge::OnCreate() { baseScale = GetObject().LocalScale(); }

void PipeBulge::Init(const std::vector<engine::Ref<engine::Object>>& newPath) {
  path = newPath;
  currentPathIndex = 1;
  GetObject().SetPosition(path.front()->Position());
  GetObject().SetLocalScale(baseScale / 2.0f);
  engine::tween::Scale(GetObject(), baseScale, kSwellSeconds);
}

void PipeBulge::OnUpdate() {
  // Holds before the first Init, when the path is empty, and after the last point.
  if (currentPathIndex >= path.size()) return;
  engine::Object& bulge = GetObject();
  const engine::Vec3 goal = path[currentPathIndex]->Position();
  // Turned before the move, which may close the gap and leave no direction to look in.
  bulge.SetRotation(engine::LookRotation(goal - bulge.Position()));
  bulge.SetPosition(engine::MoveTowards(bulge.Position(), goal, speed * engine::Clock::DeltaTime()));
  if (glm::distance(bulge.Position(), goal) > kArrivalDistance) return;

  ++currentPathIndex;
  // With four points, the bulge is halved on reaching the third and travels the last stretch
  // small.
  if (currentPathIndex == path.size() - 1) bulge.SetLocalScale(baseScale / 2.0f);
  if (currentPathIndex == path.size()) sdk::PelkoPool::Release(bulge);
}

}  // namespace game::ButtonToy
