#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/allocation_counter.h"
#include "bench/support/budget.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kMovers = 2000, kTweens = 2000, kAgents = 150, kTriggers = 300;
constexpr float kLaneLength = 36, kLaneWidth = 14;
constexpr Layer kEnemies{1};

/// The ground that everything plays on. It widens with the load, so that the crowd is always as dense as in a run.
struct Field {
  Vec3 RandomSpot(float z) const { return {Random::Range(0.0f, width), 0, z}; }
  Vec3 RandomSpot() const { return RandomSpot(Random::Range(0.0f, kLaneLength)); }

  float width = 0;
  std::int64_t hits = 0;
};

void ShowAgainAt(Object& object, Vec3 position) {
  object.SetActive(false);
  object.SetPosition(position);
  object.SetActive(true);
}

/// Moves every frame and asks for its world matrix, as drawing would.
class Mover final : public Component {
  void OnUpdate() override {
    Object& object = GetObject();
    object.SetLocalPosition(object.LocalPosition() + kForward * Clock::DeltaTime());
    benchmark::DoNotOptimize(object.WorldMatrix());
  }
};

/// Always has one tween running: each that completes starts the next.
class Tweener final : public Component {
  void OnStart() override { Next(); }

  void Next() {
    const float seconds = Random::Range(0.2f, 1.0f), goal = Random::Range(0.5f, 2.0f);
    Object& object = GetObject();
    const Tween next = goal < 1     ? tween::Scale(object, goal, seconds).SetEase(Ease::OutBack)
                       : goal < 1.8 ? tween::Move(object, Vec3(goal), seconds)
                                    : tween::Rotate(object, AngleAxis(900 * goal, kUp), seconds);
    next.OnComplete(this, &Tweener::Next);
  }
};

/// Walks down the lane, and comes back from the pool at its top.
class Enemy final : public Component {
 public:
  void Enter(Field& home, Vec3 position) {
    field = &home;
    ShowAgainAt(GetObject(), position);
    GetObject().Get<Agent>()->SetDestination({position.x, 0, -5});
  }

 private:
  void OnUpdate() override {
    if (GetObject().Position().z < 0) Enter(*field, field->RandomSpot(kLaneLength));
  }

  Field* field = nullptr;
};

/// Pierces its way up the lane at 2 units a step, and comes back from the pool at its bottom.
class Projectile final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider&) override { ++field->hits; }

  Field* field = nullptr;

 private:
  void OnFixedUpdate() override {
    Object& object = GetObject();
    object.SetPosition(object.Position() + 2.0f * kForward);
    if (object.Position().z > kLaneLength) ShowAgainAt(object, field->RandomSpot(0));
  }
};

void Populate(Field& field, int load) {
  Object& group = Object::Create("Group");
  for (int i = 0; i < kMovers * load; ++i) Object::Create("Mover", &group).Add<Mover>();
  for (int i = 0; i < kTweens * load; ++i) Object::Create("Tweener", &group).Add<Tweener>();
  for (int i = 0; i < kAgents * load; ++i) {
    Object& enemy = Object::Create("Enemy", &group);
    enemy.SetLayer(kEnemies);
    enemy.Add<CapsuleCollider>();
    enemy.Add<Agent>().SetSpeed(Random::Range(2.0f, 4.0f));
    enemy.Add<Enemy>().Enter(field, field.RandomSpot());
  }
  for (int i = 0; i < kTriggers * load; ++i) {
    Object& projectile = Object::Create("Projectile", &group);
    projectile.SetPosition(field.RandomSpot());
    projectile.Add<Projectile>().field = &field;
    SphereCollider& collider = projectile.Add<SphereCollider>();
    collider.SetRadius(0.2f);
    collider.SetTrigger(true);
    collider.SetDetectedLayers({1u << kEnemies.index});
  }
}

/// One frame of the whole simulation, with one fixed step in it. The argument multiplies the load.
void Frame(benchmark::State& state) {
  constexpr int kWarmUpFrames = 500;
  const int load = int(state.range(0));
  const auto time = std::make_shared<SimulatedTime>(DateTime());
  Clock::SetSource(time);
  Random::Seed(1);
  Field field{kLaneWidth * float(load)};
  World world;
  Populate(field, load);

  const auto runFrame = [&] {
    time->Advance(Clock::kFixedStep);
    world.Step();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

  field.hits = 0;
  const AllocationCounter allocations;
  for (auto _ : state) runFrame();
  const std::uint64_t allocationCount = allocations.Count();
  state.counters[kAllocations] = double(allocationCount);
  state.counters["hits a frame"] = benchmark::Counter(double(field.hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Frame)->Arg(1)->Arg(10)->Iterations(300)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  return bench::RunAgainstBudgets(
      argc, argv,
      {
          {"Milliseconds a frame", 1, [](const auto& costs) { return costs.at("Frame/1").milliseconds; }},
          {"Allocations a frame", 0, [](const auto& costs) { return costs.at("Frame/1").allocations; }},
          {"Allocations a frame at ten times the load", 0,
           [](const auto& costs) { return costs.at("Frame/10").allocations; }},
          {"Cost of ten times the load, as a multiple", 12,
           [](const auto& costs) { return costs.at("Frame/10").milliseconds / costs.at("Frame/1").milliseconds; }},
      });
}
