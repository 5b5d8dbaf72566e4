/*
 * Checks ray hits, sweeps and the ground grid against answers known by other means. Rays and
 * sweeps run through tables of cases whose distances can be worked out by hand, with a miss folded
 * into the same number column. The grid is compared with a plain loop over the same random boxes.
 */
#include "engine/physics/shape.h"
#include "engine/core/global.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/ground_grid.h"

namespace engine {
namespace {

// The last argument of a box is its half size, so this cube spans -1 to 1 on each axis.
const Shape kCube = Shape::Box({}, kNoRotation, Vec3(1));
const Shape kTile = Shape::Box({}, kNoRotation, {1, 0, 1});
// The second argument is half the axis: the post's core runs from y -1 to 1, and the radius
// carries its tips to 1.5.
const Shape kPost = Shape::Capsule({}, kUp, 0.5f);
// A hit is never at a negative distance, so -1 can stand for no hit in the tables.
constexpr float kMiss = -1;

// Turned by 45 degrees about y, the cube points an edge along x, which reaches the square root of
// 2 from the center instead of 1.
Shape Diamond(Vec3 center) { return Shape::Box(center, FromEuler({0, 45, 0}), Vec3(1)); }

TEST(Shape, RaysEnterAtTheSurface) {
  const engine::GlobalScope globals;
  // Starting inside a shape counts as a miss. For the sphere off centre, a ray at height 0.6 meets
  // the unit sphere at x = -0.8, so it travels 5 - 0.8 = 4.2.
  const struct {
    const char* name;
    Ray ray;
    Shape shape;
    float distance;
  } cases[] = {
      {"flat box from above", {{0.9f, 3, 0}, -kUp}, kTile, 3},
      {"flat box from below", {{0, -1, 0}, kUp}, kTile, 1},
      {"beside a flat box", {{1.1f, 3, 0}, -kUp}, kTile, kMiss},
      {"out of reach", {{0, 10.1f, 0}, -kUp}, kTile, kMiss},
      {"behind the origin", {{0, 3, 0}, kUp}, kCube, kMiss},
      {"from inside a box", {{}, kUp}, kCube, kMiss},
      {"edge of a turned box", {{-5, 0, 0}, kRight}, Diamond({}), 5 - std::sqrt(2.0f)},
      {"sphere off centre", {{-5, 0.6f, 0}, kRight}, Shape::Sphere({}, 1), 4.2f},
      {"side of a capsule", {{-5, 0.9f, 0}, kRight}, kPost, 4.5f},
      {"tip of a capsule", {{0, 5, 0}, -kUp}, kPost, 3.5f},
      {"over a capsule", {{-5, 1.51f, 0}, kRight}, kPost, kMiss},
      {"from inside a capsule", {{}, kRight}, kPost, kMiss},
  };
  for (const auto& [name, ray, shape, distance] : cases) {
    EXPECT_NEAR(Intersect(ray, 10, shape).value_or(kMiss), distance, 1e-3) << name;
  }
}

TEST(Shape, SweepsFindTheFirstTouch) {
  const engine::GlobalScope globals;
  const Vec3 start{-5, 0, 0};
  // The slanted capsule's leading end is at x -4 and its radius brings it to -3.5, so it moves 2.5
  // to the cube's face at -1. The sphere past the edge overlaps the cube on each axis by itself,
  // but passes its edge at about 1.13, more than its radius of 1.
  const struct {
    const char* name;
    Shape moving, still;
    float distance;
  } cases[] = {
      {"sphere through capsule", Shape::Sphere(start, 0.25f), kPost, 4.25f},
      {"parallel capsules", Shape::Capsule(start + kUp, kUp, 0.5f), kPost, 4},
      {"crossed capsules", Shape::Capsule(start, kForward, 0.5f), kPost, 4},
      {"slanted capsule into box", Shape::Capsule(start, {1, 0.5f, 0}, 0.5f), kCube, 2.5f},
      {"box into capsule", Shape::Box(start, kNoRotation, Vec3(1)), kPost, 3.5f},
      {"turned box into box", Diamond(start), kCube, 4 - std::sqrt(2.0f)},
      {"box past box", Diamond(start + 2.5f * kForward), kCube, kMiss},
      {"sphere past a box's edge", Shape::Sphere({-5, 1.8f, 1.8f}, 1), kCube, kMiss},
      {"touching already", Shape::Sphere({}, 0.1f), kCube, 0},
      {"falling short", Shape::Sphere({-12, 0, 0}, 0.5f), kCube, kMiss},
  };
  for (const auto& [name, moving, still, distance] : cases) {
    // Sweep answers with a fraction of the motion, not a length; times 10, the length of the
    // motion, it becomes the distance in the table.
    const std::optional<float> fraction = Sweep(moving, 10.0f * kRight, still);
    EXPECT_NEAR(fraction ? *fraction * 10 : kMiss, distance, 1e-3) << name;
  }
}

TEST(GroundGrid, FindsWhatAFullSearchFindsEachOnce) {
  const engine::GlobalScope globals;
  std::mt19937 random(1);
  const auto randomBox = [&] {
    std::uniform_real_distribution<float> place(-90, 90), size(0, 1);
    const Vec3 center{place(random), 0, place(random)};
    // About one box in twenty may be far larger than the rest, so that both small and very wide
    // boxes go through the grid.
    const Vec3 half(random() % 20 == 0 ? 100 * size(random) : 2 * size(random));
    return Bounds{center - half, center + half};
  };

  GroundGrid grid(2);
  // One grid is rebuilt for all counts. Going from 600 down to 5 would show up any index left over
  // from the earlier build.
  for (const int count : {0, 1, 30, 600, 5}) {
    std::vector<Bounds> boxes(count);
    std::ranges::generate(boxes, randomBox);
    grid.Build(boxes);
    for (int query = 0; query < 200; ++query) {
      const Bounds area = randomBox();
      std::vector<int> expected, found;
      for (int i = 0; i < count; ++i) {
        if (boxes[i].Overlaps(area)) expected.push_back(i);
      }
      grid.ForEachOverlapping(area, [&](int index) { found.push_back(index); });
      // The grid's order of visits is not part of the test, so it is sorted away. Duplicates
      // survive the sorting and make the comparison fail.
      std::ranges::sort(found);
      ASSERT_EQ(found, expected);
    }
  }
}

}  // namespace
}  // namespace engine
