/*
 * Runs particle systems over a known number of frames and checks their counts, their end and where
 * their particles fly. A parent leads its children: they start and stop with it, and it counts as
 * playing while a child still has particles. Two tests read the system itself, the third reads the
 * quad in the draw list.
 */
#include "engine/render/drawables/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/frame/draw_list_builder.h"
#include "tests/engine/render/render_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using ParticleSystemTest = tests::RenderTest;

TEST_F(ParticleSystemTest, ItHidesAndReportsOnceWhenItsChildrenHaveRunOutAndCanBeReused) {
  Object& effect = Spawn(R"({"ParticleSystem": {"burst": 5, "lifetime": 0.1, "stopAction": "Hide"},
    "children": [{"ParticleSystem": {"burst": 3, "delay": 0.2, "lifetime": 0.3}}]})");
  ParticleSystem& system = *effect.Get<ParticleSystem>();
  int stops = 0;
  system.onStopped.Subscribe(&effect, [&] { ++stops; });
  // The second round shows that a hidden effect starts afresh when activated, and that the stop is
  // reported once per use.
  for (int use = 1; use <= 2; ++use) {
    effect.SetActive(true);
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 5);
    RunSeconds(0.4);
    // The parent's own particles died after 0.1 seconds, but the child's live from 0.2 to 0.5, so
    // the whole is still playing.
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(stops, use);
  }
}

TEST_F(ParticleSystemTest, PlayAndStopLeadTheChildrenWithoutUsingTheGamesChance) {
  Random::Seed(7);
  Object& effect = Spawn(R"({"ParticleSystem": {"playOnEnable": false},
    "children": [{"ParticleSystem": {"loop": true, "rate": 20, "lifetime": [2, 3], "maxParticles": 25, "unscaledTime": true}}]})");
  ParticleSystem &system = *effect.Get<ParticleSystem>(), &child = *effect.Children()[0]->Get<ParticleSystem>();
  Clock::SetTimeScale(0);
  RunFrames(10);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  // 51 frames at a rate of 20 make 20.4, safely past the twentieth particle. None has died yet, as
  // the shortest life is 2 seconds.
  RunFrames(51);
  EXPECT_EQ(child.ParticleCount(), 20);
  RunFrames(40);
  // After 91 frames the rate alone would give 36; the maximum holds it at 25.
  EXPECT_EQ(child.ParticleCount(), 25);
  system.Stop();
  // Stop ends the emission only, and the living particles keep the system playing until they are
  // cleared.
  EXPECT_TRUE(system.IsPlaying());
  system.StopAndClear();
  EXPECT_FALSE(system.IsPlaying());
  // Equal bits mean that nothing was drawn from the game's generator since it was seeded.
  EXPECT_EQ(Random::Generator().NextBits(), RandomGenerator(7).NextBits());
}

TEST_F(ParticleSystemTest, AWorldParticleStartsWhereTheEffectWasMovedAndFliesOnAlone) {
  Spawn(R"({"position": [0, 0, -50], "Camera": {}})");
  Object& effect = Spawn(
      R"({"ParticleSystem": {"burst": 1, "shape": "Cone", "angle": 0, "speed": 10, "gravity": 4, "lifetime": 2}})");
  effect.SetPosition({3, 0, 0});
  RunFrames();
  effect.SetPosition({-3, 0, 0});
  RunFrames(50);

  DrawListBuilder builder;
  const std::vector<FlatVertex>& quad = builder.Build().flatVertices;
  ASSERT_EQ(quad.size(), 4);
  // Opposite corners average to the particle's center. One second at speed 10 under gravity 4
  // gives 10 - 2 = 8, and x is still 3 although the effect moved to -3.
  EXPECT_THAT((quad[0].position + quad[2].position) / 2.0f, tests::IsNear({3, 8, 0}));
}

}  // namespace
}  // namespace engine
