/*
 * Drives bodies and agents through simulated frames and checks where they end up. Fifty frames
 * make a second, so the expected positions follow from speed and frame count. Walker gives an
 * agent its destination and speed before a frame runs, and the tests then only advance time and
 * look.
 */
#include <algorithm>
#include <vector>

#include "engine/physics/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/module.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using tests::IsNear;

class MovementTest : public tests::EngineTest {
 protected:
  MovementTest() { RegisterPhysicsTypes(); }

  static Object& Walker(Vec3 from, Vec3 to, float speed) {
    Object& object = Object::Create("Walker");
    object.SetPosition(from);
    Agent& agent = object.Add<Agent>();
    agent.SetDestination(to);
    agent.SetSpeed(speed);
    return object;
  }
};

TEST_F(MovementTest, ABodyFliesBouncesAndComesToRestOnTheGround) {
  Object& shell = Spawn(R"({"position": [0, 1, 0], "Body": {"mass": 2, "gravity": 10, "radius": 0.1}})");
  Body& body = *shell.Get<Body>();
  // Mass 2 turns the impulse into a velocity of (1, 5, 0). After 25 frames, half a second, x is
  // 0.5 and y is 1 + 2.5 - 1.25 = 2.25.
  body.AddImpulse({2, 10, 0});
  body.AddTorqueImpulse({0, 2 * glm::pi<float>(), 0});
  RunFrames(25);
  EXPECT_THAT(shell.Position(), IsNear({0.5f, 2.25f, 0}));
  EXPECT_THAT(shell.Forward(), IsNear(kRight));

  // The shell is now at the top of its flight with no upward speed, so only a bounce can lift the
  // speed above 1.
  EXPECT_TRUE(RunUntil([&] { return body.Velocity().y > 1; }, 1));
  RunSeconds(5);
  EXPECT_FLOAT_EQ(shell.Position().y, 0.1f);
  EXPECT_THAT(body.Velocity(), IsNear({}));

  body.AddImpulse({5, 5, 5});
  shell.SetActive(false);
  EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(MovementTest, AnAgentWalksAtItsSpeedFacesItsWayAndStopsThere) {
  // The destination is at height 0, yet the walker stays at height 1: an agent does not chase the
  // y of its goal.
  Object& walker = Walker({0, 1, 0}, {6, 0, 0}, 2);
  RunFrames(50);
  EXPECT_THAT(walker.Position(), IsNear({2, 1, 0}));
  EXPECT_THAT(walker.Forward(), IsNear(kRight, 0.01f));

  walker.Get<Agent>()->SetEnabled(false);
  RunFrames(10);
  EXPECT_THAT(walker.Position(), IsNear({2, 1, 0}));
  walker.Get<Agent>()->SetEnabled(true);
  RunSeconds(5);
  EXPECT_THAT(walker.Position(), IsNear({6, 1, 0}));
}

TEST_F(MovementTest, AnAgentGoesRoundOneThatStandsFastInItsWay) {
  const Object& stunned = Walker({0, 0, 5}, {}, 0);
  const Object& walker = Walker({0, 0, 10}, {}, 3);
  float nearest = 99;
  // 250 frames at speed 3 cover 15 units, which leaves 5 for the detour on a path of 10.
  for (int frame = 0; frame < 250; ++frame) {
    RunFrames(1);
    nearest = std::min(nearest, glm::distance(walker.Position(), stunned.Position()));
  }
  EXPECT_EQ(stunned.Position(), Vec3(0, 0, 5));
  EXPECT_GT(nearest, 0.9f);
  EXPECT_THAT(walker.Position(), IsNear({}));
}

TEST_F(MovementTest, ACrowdFromOneSpotSpreadsOutAndGetsOn) {
  std::vector<Object*> crowd;
  // Unhindered, 8 seconds at speed 3 would bring a walker from z 45 to 21; the limit of 30 leaves
  // 9 units for jostling.
  for (int i = 0; i < 30; ++i) crowd.push_back(&Walker({0, 0, 45}, {}, 3));
  RunSeconds(8);
  for (const Object* walker : crowd) {
    EXPECT_LT(walker->Position().z, 30);
    for (const Object* other : crowd) {
      if (other == walker) continue;
      ASSERT_GT(glm::distance(walker->Position(), other->Position()), 0.8f);
    }
  }
}

}  // namespace
}  // namespace engine
