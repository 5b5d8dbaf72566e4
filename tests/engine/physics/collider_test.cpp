/*
 * Checks ray and sphere queries, collider bounds and trigger contacts, including those of fast
 * movers. Enemy places capsules on a layer of their own, and Fire creates a trigger sphere at the
 * origin that detects only that layer and moves by a set step in each fixed update. Names of
 * touched objects are collected into a string, so one comparison covers which contacts came, how
 * often and in what order.
 */
#include "engine/physics/collider.h"

#include <functional>
#include <string>

#include "engine/physics/module.h"
#include "engine/physics/queries.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using tests::IsNear;

constexpr Layer kEnemies{1};
// A mask has one bit per layer, so layer 1 is the bit 1 << 1.
constexpr LayerMask kOnlyEnemies{1u << kEnemies.index};

// Records the name of each collider it enters, then runs onHit if one is set. The callback may
// switch off either object in the middle of a step.
class Shot final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    hits += other.GetObject().Name();
    if (onHit) onHit(other);
  }

  Vec3 step;
  std::string hits;
  std::function<void(Collider&)> onHit;

 private:
  void OnFixedUpdate() override { GetObject().SetPosition(GetObject().Position() + step); }
};

class ColliderTest : public tests::EngineTest {
 protected:
  static Object& Enemy(std::string name, Vec3 position) {
    Object& enemy = Object::Create(std::move(name));
    enemy.SetLayer(kEnemies);
    enemy.SetPosition(position);
    enemy.Add<CapsuleCollider>().SetRadius(0.3f);
    return enemy;
  }

  static Shot& Fire(Vec3 step) {
    Object& object = Object::Create("Shot");
    SphereCollider& collider = object.Add<SphereCollider>();
    collider.SetRadius(0.1f);
    collider.SetTrigger(true);
    collider.SetDetectedLayers(kOnlyEnemies);
    Shot& shot = object.Add<Shot>();
    shot.step = step;
    return shot;
  }

  // Looks straight down for 10 units and gives an empty name when nothing is hit.
  static std::string NameHitFrom(Vec3 origin, LayerMask layers = LayerMask::All()) {
    const auto hit = physics::Raycast({origin, -kUp}, 10, layers);
    return hit ? hit->collider->GetObject().Name() : "";
  }
};

TEST_F(ColliderTest, ARayFindsTheNearestLiveColliderOfItsLayersAsItStandsNow) {
  // With time stopped, the queries cannot lean on a later physics step and must use the transforms
  // as they are at the call.
  Clock::SetTimeScale(0);
  Object& enemy = Enemy("Enemy", {});
  Object& board = Object::Create("Board");
  BoxCollider& tile = Object::Create("Tile", &board).Add<BoxCollider>();
  // A box of no height still has to be hit, at exactly y 2.
  tile.SetSize({2, 0, 2});
  tile.SetCenter({0, 2, 0});
  EXPECT_EQ(NameHitFrom({0, 5, 0}), "Tile");
  EXPECT_EQ(NameHitFrom({0, 5, 0}, kOnlyEnemies), "Enemy");

  // Only the parent moves; the tile's collider has to follow it.
  board.SetPosition({20, 0, 0});
  EXPECT_EQ(NameHitFrom({0, 5, 0}), "Enemy");
  EXPECT_THAT(physics::Raycast({{20.5f, 5, 0}, -kUp}, 10).value().point, IsNear({20.5f, 2, 0}));

  tile.SetEnabled(false);
  enemy.SetActive(false);
  EXPECT_EQ(NameHitFrom({20, 5, 0}) + NameHitFrom({0, 5, 0}), "");
}

TEST_F(ColliderTest, BoundsFollowTheWholeTransform) {
  RegisterPhysicsTypes();
  Object& object = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [1, 2, 3],
    "BoxCollider": {"center": [0, 0, 1], "size": [2, 0, 4]}, "CapsuleCollider": {"radius": 0.5, "height": 4}})");
  // The local centre (0, 0, 1) is scaled to (0, 0, 3), turned to (3, 0, 0) and moved by 1 to x 4.
  // The size (2, 0, 4) becomes (2, 0, 12) and swaps x and z in the turn.
  EXPECT_THAT(object.Get<BoxCollider>()->GetBounds().Center(), IsNear({4, 0, 0}));
  EXPECT_THAT(object.Get<BoxCollider>()->GetBounds().Size(), IsNear({12, 0, 2}));
  // The capsule's radius takes the larger sideways scale, 0.5 * 3, and its height the upright one,
  // 4 * 2.
  EXPECT_THAT(object.Get<CapsuleCollider>()->GetBounds().Size(), IsNear({3, 8, 3}));
}

TEST_F(ColliderTest, ASphereQueryListsNearestFirstAndSurvivesANestedOne) {
  // With a radius of 0.3, this capsule reaches in to 4.9 and counts for a sphere of 5, while the
  // one at 5.4 ends at 5.1 and does not.
  Enemy("d", {5.2f, 0, 0});
  Enemy("b", {0, 0, 2});
  Enemy("x", {5.4f, 0, 0});
  Enemy("c", {0, 0, -2});
  Enemy("a", {});
  Fire({});

  std::string names;
  for (Collider* collider : physics::CollidersInSphere({}, 5, kOnlyEnemies)) {
    names += collider->GetObject().Name();
    collider->GetObject().SetActive(false);
    // The inner query and the switched-off objects must not disturb the list that the loop is
    // still walking through.
    EXPECT_TRUE(physics::CollidersInSphere({0, 50, 0}, 1).empty());
  }
  EXPECT_EQ(names, "abcd");
}

TEST_F(ColliderTest, AFastShotMeetsEverythingOnItsWayInOrderFromItsFirstStep) {
  // Created in the reverse order, so that only sorting along the path gives "abc".
  Enemy("c", {0, 0, 5});
  Enemy("b", {0, 0, 1.5f});
  Enemy("a", {0, 0, 0.6f});
  Enemy("x", {0.5f, 0, 3});
  Enemy("y", {0, 0, 7}).SetLayer({});
  // Shot and enemy touch within 0.4. The first step goes from z 0 to 2, and the enemies at 0.6 and
  // 1.5 touch neither end, so only a check of the way between finds them. The one 0.5 to the side
  // is missed.
  const Shot& shot = Fire({0, 0, 2});
  RunFrames(6);
  EXPECT_EQ(shot.hits, "abc");
}

TEST_F(ColliderTest, WhatAHitSwitchesOffTakesNoFurtherPart) {
  Enemy("a", {0, 0, 0.6f});
  Enemy("b", {0, 0, 1.5f});
  Shot &first = Fire({0, 0, 2}), &second = Fire({0, 0, 2});
  for (Shot* shot : {&first, &second}) {
    shot->onHit = [shot](Collider& enemy) {
      enemy.SetEnabled(false);
      shot->GetObject().SetActive(false);
    };
  }
  RunFrames(2);
  // Both enemies lie on the first step's path, yet the first shot is gone after a. The second
  // passes a, now disabled, and reaches b.
  EXPECT_EQ(first.hits, "a");
  EXPECT_EQ(second.hits, "b");
}

TEST_F(ColliderTest, AnOverlapCountsOnceUntilTheyPartOrOneIsReused) {
  Object& enemy = Enemy("a", {});
  const Shot& line = Fire({});
  RunFrames(5);
  EXPECT_EQ(line.hits, "a");

  // Moving apart for a frame and back ends the old contact, so the return counts as a new one.
  for (const float x : {3, 0}) {
    enemy.SetPosition({x, 0, 0});
    RunFrames(1);
  }
  EXPECT_EQ(line.hits, "aa");

  // Switching either side off and on again also forgets the contact, which adds one hit for each.
  for (Object* reused : {&enemy, &line.GetObject()}) {
    reused->SetActive(false);
    reused->SetActive(true);
    RunFrames(3);
  }
  EXPECT_EQ(line.hits, "aaaa");
}

TEST_F(ColliderTest, BeingPlacedAroundTheMomentOfShowingIsNoSweep) {
  Enemy("a", {0, 0, 5});
  const Shot& shot = Fire({});
  Object& object = shot.GetObject();
  RunFrames(1);

  object.SetActive(false);
  // The way from 0 to 10 leads past the enemy at 5, but a move made while hidden is a placement
  // and must not be swept.
  object.SetPosition({0, 0, 10});
  object.SetActive(true);
  RunFrames(1);

  object.SetActive(false);
  object.SetActive(true);
  // Likewise for a move made after showing but before the next step.
  object.SetPosition({});
  RunFrames(1);
  EXPECT_EQ(shot.hits, "");
}

TEST_F(ColliderTest, OneOfTheTwoMustBeATrigger) {
  Enemy("a", {});
  Enemy("b", {}).Get<Collider>()->SetTrigger(true);
  const Shot& shot = Fire({});
  shot.GetObject().Get<Collider>()->SetTrigger(false);
  RunFrames(1);
  // The shot is solid here, so the solid enemy a goes unnoticed and only b, a trigger itself, is
  // reported.
  EXPECT_EQ(shot.hits, "b");
}

}  // namespace
}  // namespace engine
