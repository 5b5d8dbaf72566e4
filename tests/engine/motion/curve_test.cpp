/*
 * Checks easing functions, curves read from JSON, and splines that measure distance along a path.
 * The Ease and Curve tests need no scene and only hold a GlobalScope for their duration, while the
 * spline tests use the engine fixture because a spline lives on an object. Curves are tested both
 * directly and after a round trip through JSON.
 */
#include "engine/motion/curve.h"
#include "engine/core/global.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_mapping.h"
#include "engine/motion/module.h"
#include "engine/motion/spline.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using tests::IsNear;

// The inputs are chosen for results that are easy to work out. OutQuad at 0.5 is 1 - 0.5 * 0.5 =
// 0.75, and OutCirc at 0.4 is the root of 1 - 0.6 * 0.6, or 0.8. The two Back curves are sampled
// near their overshoot, beyond the range 0 to 1.
TEST(Ease, GivesTheKnownValuesUnderItsName) {
  const engine::GlobalScope globals;
  const struct {
    const char* name;
    float t, expected;
  } cases[] = {
      {"Linear", 0.3f, 0.3f},      {"OutQuad", 0.5f, 0.75f},        {"InOutCubic", 0.25f, 0.0625f},
      {"OutQuart", 0.5f, 0.9375f}, {"InQuint", 0.5f, 0.03125f},     {"InOutSine", 0.75f, 0.85355f},
      {"InExpo", 0.9f, 0.5f},      {"OutCirc", 0.4f, 0.8f},         {"OutBack", 0.58f, 1.1f},
      {"InBack", 0.42f, -0.1f},    {"OutElastic", 0.15f, 1.35355f}, {"OutBounce", 1.5f / 2.75f, 0.75f},
      {"Step", 0.99f, 0},
  };
  for (const auto& [name, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ParseEnum<Ease>(name).value(), t), expected, 1e-4) << name;
  }
}

TEST(Ease, RunsFromExactlyZeroToExactlyOneWithoutAJump) {
  const engine::GlobalScope globals;
  // Stops before Step, which jumps by design. This relies on Step being the last value of the
  // enum, so a new ease has to go before it.
  for (int index = 0; index < int(Ease::Step); ++index) {
    const auto ease = Ease(index);
    EXPECT_EQ(Evaluate(ease, 0), 0);
    EXPECT_EQ(Evaluate(ease, 1), 1);
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring samples lie 0.001 apart, so the limit of 0.05 allows steep curves such as
      // Elastic but no break.
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05) << EnumName(ease) << " " << i;
    }
  }
}

// Covers a constant, a named ease, evenly spread values and timed keys. [0, 4, 2] at 0.75 is
// halfway from 4 to 2, so 3. A key's ease shapes the way towards that key: 10 + 10 * 0.75 = 17.5.
// Of two keys at the same time, the later one counts from that time on.
TEST(Curve, ReadsEveryFormAndHoldsItsEnds) {
  const engine::GlobalScope globals;
  const struct {
    const char* json;
    float time, expected;
  } cases[] = {
      {"3", 0.7f, 3},
      {R"("InQuad")", 0.5f, 0.25f},
      {"[0, 4, 2]", 0.75f, 3},
      {R"([[1, 10], [3, 20, "OutQuad"]])", 2, 17.5f},
      {"[[1, 10], [3, 20]]", 0, 10},
      {"[[1, 10], [3, 20]]", 9, 20},
      {"[[0, 0], [1, 1], [1, 5], [2, 6]]", 1, 5},
  };
  for (const auto& [json, time, expected] : cases) {
    Curve curve, copy;
    ASSERT_TRUE(FromJson(Json::parse(json), curve)) << json;
    ASSERT_TRUE(FromJson(ToJson(curve), copy)) << json;
    EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << json;
    EXPECT_FLOAT_EQ(copy.Evaluate(time), expected) << json;
  }

  ColorCurve fade;
  ASSERT_TRUE(FromJson(Json::parse(R"(["#FF0000", "#FF000000"])"), fade));
  // Six digits mean full alpha and the last two of eight are the alpha, so only the alpha fades,
  // from 1 to 0.
  EXPECT_EQ(fade.Evaluate(0.5f), (Color{1, 0, 0, 0.5f}));
}

TEST(Curve, RefusesOtherForms) {
  const engine::GlobalScope globals;
  for (const char* json : {R"("Wobbly")", "[[1, 0], [0, 1]]", "[[0]]", "[[0, 1], 2]", R"([[0, 1, "No"]])", "{}"}) {
    // The starting value 7 shows that a failed read leaves the curve as it was.
    Curve curve(7);
    EXPECT_FALSE(FromJson(Json::parse(json), curve)) << json;
    EXPECT_EQ(curve.Evaluate(0), 7) << json;
  }
}

using SplineTest = tests::EngineTest;

TEST_F(SplineTest, MeasuresInTheWorldAndClampsToItsEnds) {
  RegisterMotionTypes();
  Object& object = Spawn(R"({"Spline": {"points": [[0, 0, 0], [4, 0, 0], [4, 0, 6]], "cornerRadius": 0}})");
  const Spline& spline = *object.Get<Spline>();
  EXPECT_FLOAT_EQ(spline.Length(), 10);
  // The first leg is 4 long, so distance 5 lies 1 along the second.
  EXPECT_THAT(spline.PointAt(5), IsNear({4, 0, 1}));

  object.SetLocalScale(2);
  object.SetPosition({0, 1, 0});
  // Length and points follow the object as it stands now: scaling by 2 doubles 10 to 20, and
  // moving it shifts the points.
  EXPECT_FLOAT_EQ(spline.Length(), 20);
  EXPECT_THAT(spline.PointAt(-1), IsNear({0, 1, 0}));
  EXPECT_THAT(spline.PointAt(99), IsNear({8, 1, 12}));
}

TEST_F(SplineTest, KeepsAnEvenPaceRoundABend) {
  Spline& spline = Object::Create("Belt").Add<Spline>();
  EXPECT_EQ(spline.Length(), 0);
  spline.SetPoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 6}}, 2);
  // The sharp path is 10 long; rounding the corner cuts it shorter.
  EXPECT_LT(spline.Length(), 9.5f);
  for (float distance = 0; distance + 0.1f < spline.Length(); distance += 0.1f) {
    // Equal distances must give equal steps in space, in the bend too. The slight difference
    // between chord and arc is far below the tolerance.
    ASSERT_NEAR(glm::distance(spline.PointAt(distance), spline.PointAt(distance + 0.1f)), 0.1f, 1e-3);
  }
}

}  // namespace
}  // namespace engine
