/*
 * Plays JSON animation controllers on a small object tree and checks the poses, states, events and
 * log messages that result. Animate spawns a root with an Animator and a Lamp plus the children
 * Body and Arm, and keeps pointers to them for the test. The expected numbers rest on a frame of
 * 0.02 seconds, so 10 frames are 0.2 seconds, and on Body's rest position of (1, 2, 3).
 */
#include "engine/motion/animator.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/motion/module.h"
#include "engine/scene/prefab.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using tests::IsNear;

// A target for tracks and events. It offers one plain field, one property behind a getter and
// setter, and one operation that records its calls in order.
class Lamp final : public Component {
 public:
  static void Describe(Type<Lamp>& type) {
    type.Field("color", &Lamp::color);
    type.Property("glow", &Lamp::Glow, &Lamp::SetGlow);
    type.Operation("Hear", [](Lamp& self, int number) { self.heard.push_back(number); });
  }

  float Glow() const { return glow; }
  void SetGlow(float value) { glow = value; }

  Color color;
  float glow = 0;
  std::vector<int> heard;
};

class AnimatorTest : public tests::EngineTest {
 protected:
  AnimatorTest() {
    RegisterMotionTypes();
    RegisterType<Lamp>("Lamp");
  }

  // The controller text is pasted in as a JSON value. Doubled braces are fmt's way of writing a
  // single one.
  void Animate(std::string_view controller) {
    root = &Spawn(fmt::format(R"({{"Animator": {{"controller": {}}}, "Lamp": {{}}, "children": [
        {{"name": "Body", "position": [1, 2, 3], "children": [{{"name": "Arm"}}]}}]}})",
                              controller));
    animator = root->Get<Animator>();
    lamp = root->Get<Lamp>();
    body = root->FindChild("Body");
  }

  Object* root = nullptr;
  Object* body = nullptr;
  Animator* animator = nullptr;
  Lamp* lamp = nullptr;
};

// Walk adds 0 to 10 to Body's resting y over a one-second loop, so its y is 2 + 10 * phase. The
// transition to Die has no "from" and so applies in whatever state the base layer is. The second
// layer waits in None until Hit is played, which adds 100 for 0.1 seconds and moves on by "next".
constexpr std::string_view kWalker = R"({
  "parameters": {"Pace": 1, "Frozen": false, "Death": "trigger"},
  "states": {
    "Walk": {"length": 1, "loop": true, "speedParameter": "Pace", "tracks": {"+Body:position.y": [0, 10]}},
    "Still": {},
    "Die": {"length": 0.2, "tracks": {"Body:scale": [1, 0]}}
  },
  "transitions": [
    {"to": "Die", "when": ["Death"]},
    {"from": "Walk", "to": "Still", "when": ["Frozen"], "blend": 0.1},
    {"from": "Still", "to": "Walk", "when": ["!Frozen", "Pace > 0.1"]}
  ],
  "layers": [{"states": {"None": {}, "Hit": {"length": 0.1, "next": "None", "tracks": {"+Body:position.y": 100}}}}]
})";

TEST_F(AnimatorTest, KeysTransformsSwitchesAndDescribedFields) {
  Animate(R"({"states": {"Show": {"tracks": {
    "Arm:rotation": [[0, [0, 0, 0]], [1, [0, 180, 0]]],
    "Body/Arm:active": [[0, true], [0.6, false]],
    "Body:position.x": [[0, 0], [1, 8, "InQuad"]],
    "Lamp.color": ["#000000", "#FF0000"],
    "Lamp.color.a": 0.25,
    "Lamp.glow": [0, 4]}}}})");
  Object& arm = *body->FindChild("Arm");
  RunFrames(10);
  // Only x has a track, so the y and z set here in the middle of playing must survive.
  body->SetLocalPosition({0, 7, 7});
  RunFrames(15);
  // 25 frames are 0.5 seconds. The arm has turned 90 of 180 degrees, and x is 8 * 0.5 * 0.5 = 2 by
  // InQuad.
  EXPECT_THAT(arm.Forward(), IsNear(kRight));
  EXPECT_TRUE(arm.IsActiveSelf());
  EXPECT_THAT(body->LocalPosition(), IsNear({2, 7, 7}));
  EXPECT_THAT(Vec3(lamp->color.r, lamp->color.a, lamp->glow), IsNear({0.5f, 0.25f, 2}));
  RunFrames(5);
  // At 30 frames the time is 0.6, the key that switches the arm off. Switches jump at their key
  // and do not blend.
  EXPECT_FALSE(arm.IsActiveSelf());
  RunSeconds(2);
  // Past its end, a state without a loop holds its last values.
  EXPECT_EQ(lamp->glow, 4);
}

TEST_F(AnimatorTest, FollowsItsSpeedsAndTheTimeScaleUnlessUnscaled) {
  Animate(kWalker);
  animator->SetFloat("Pace", 2);
  animator->SetSpeed(3);
  RunFrames(10);
  // 0.2 seconds times Pace 2 times speed 3 is 1.2, which wraps to phase 0.2 and adds 2.
  EXPECT_NEAR(body->LocalPosition().y, 2 + 2, 1e-2);
  Clock::SetTimeScale(0);
  RunFrames(10);
  EXPECT_NEAR(body->LocalPosition().y, 2 + 2, 1e-2);
  animator->SetUnscaled(true);
  RunFrames(5);
  // Unscaled time runs although the clock stands still: 5 more frames add 0.1 * 6 = 0.6, which
  // makes phase 0.8.
  EXPECT_NEAR(body->LocalPosition().y, 2 + 8, 1e-2);
}

TEST_F(AnimatorTest, BlendsBackToRestAndThenLeavesThePropertyAlone) {
  Animate(kWalker);
  RunFrames(25);
  animator->SetBool("Frozen", true);
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Still");
  // Walk had reached an offset of 5. One frame is a fifth of the 0.1 second blend, so four fifths
  // of that offset remain.
  EXPECT_NEAR(body->LocalPosition().y, 2 + 4, 1e-2);
  RunFrames(5);
  EXPECT_EQ(body->LocalPosition().y, 2);
  // Still has no tracks, so once the blend is over nothing may write the position back.
  body->SetLocalPosition(Vec3(9));
  RunFrames(2);
  EXPECT_EQ(body->LocalPosition(), Vec3(9));

  animator->SetBool("Frozen", false);
  animator->SetFloat("Pace", 0);
  RunFrames(1);
  // Both conditions must hold: Frozen is off, but Pace 0 is not above 0.1.
  EXPECT_EQ(animator->CurrentState(), "Still");
  animator->SetFloat("Pace", 0.2f);
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, AnUpperLayerPlaysOverTheBaseAndEnds) {
  Animate(kWalker);
  animator->Play("Hit", 1);
  RunFrames(4);
  // Layers add up: 2 at rest, 0.8 from Walk after 0.08 seconds, and 100 from Hit.
  EXPECT_NEAR(body->LocalPosition().y, 102.8f, 1e-2);
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState(1), "None");
  // The fifth frame reaches Hit's length of 0.1, so its offset goes at once and Walk's 1 remains.
  EXPECT_NEAR(body->LocalPosition().y, 3, 1e-2);
}

TEST_F(AnimatorTest, StartsAfreshWhenShownAgainWithWhatWasSetMeanwhile) {
  Animate(kWalker);
  animator->SetTrigger("Death");
  RunSeconds(1);
  EXPECT_EQ(body->LocalScale(), Vec3(0));
  animator->SetBool("Frozen", true);

  root->SetActive(false);
  EXPECT_EQ(body->LocalScale(), Vec3(0));
  // What is set while hidden counts, whereas Frozen, set before hiding, is forgotten. Were it
  // kept, Walk would turn to Still in the next frame.
  animator->SetFloat("Pace", 5);
  root->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  EXPECT_EQ(body->LocalScale(), Vec3(1));
  // One frame at Pace 5 is 0.1 seconds of Walk, which adds 1 to the resting 2.
  EXPECT_NEAR(body->LocalPosition().y, 3, 1e-2);
}

TEST_F(AnimatorTest, ResetRestoresThePoseAtOnceEvenWhileDisabled) {
  Animate(kWalker);
  animator->Play("Die");
  RunSeconds(1);
  animator->SetEnabled(false);
  animator->Reset();
  // No frame runs between Reset and this check, so Reset itself has to write the resting scale.
  EXPECT_EQ(body->LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, FromAnyStateATriggerStartsOverAndABoolDoesNot) {
  // The raw string needs the delimiter j because the event calls contain a closing bracket
  // followed by a quote, which would end a plain one.
  Animate(R"j({"parameters": {"Open": false, "Popup": "trigger"},
    "states": {"Idle": {}, "Open": {"events": [[0, "Lamp.Hear(1)"]]}, "Popup": {"events": [[0, "Lamp.Hear(2)"]]}},
    "transitions": [{"to": "Open", "when": ["Open"]}, {"to": "Popup", "when": ["Popup"]}]})j");
  for (int i = 0; i < 2; ++i) {
    animator->SetTrigger("Popup");
    RunFrames(3);
  }
  animator->SetBool("Open", true);
  RunFrames(3);
  // The second trigger enters Popup again although it is already playing, hence two 2s. Open stays
  // true for three frames, yet its state is entered once.
  EXPECT_THAT(lamp->heard, ElementsAre(2, 2, 1));
}

TEST_F(AnimatorTest, CallsEveryEventOfEveryLoopInALongFrame) {
  Animate(R"j({"states": {"Sweep": {"length": 0.08, "loop": true,
    "events": [[0.05, "Lamp.Hear(1)"], [0, "Lamp.Hear(0)"]]}}})j");
  Clock::SetTimeScale(10);
  RunFrames(1);
  // One frame at time scale 10 lasts 0.2 seconds, or two and a half loops of 0.08. The calls fall
  // at 0, 0.05, 0.08, 0.13 and 0.16, in time order although the list is not.
  EXPECT_THAT(lamp->heard, ElementsAre(0, 1, 0, 1, 0));
}

TEST_F(AnimatorTest, AnEventMayHideTheAnimator) {
  Animate(R"j({"states": {"Claimed": {"tracks": {"Lamp.glow": 1},
    "events": [[0, "Lamp.Hear(1)"], [0.01, ".:Object.SetActive(false)"], [0.01, "Lamp.Hear(2)"]]}}})j");
  // The first frame already spans all three events. The second one hides the animator's own
  // object, so the third must not be called.
  RunFrames(3);
  EXPECT_FALSE(root->IsActive());
  EXPECT_THAT(lamp->heard, ElementsAre(1));
}

TEST_F(AnimatorTest, TakesAnotherControllerFromItsStart) {
  files.Write("tables/other.json",
              R"({"type": "AnimationController", "states": {"Glow": {"tracks": {"Lamp.glow": 3}}}})");
  Animate(kWalker);
  RunFrames(10);
  animator->SetController(Assets::Load<AnimationController>("tables/other"));
  RunFrames(1);
  // Walk had raised the body to 4. Changing the controller puts back what the old one had moved.
  EXPECT_EQ(body->LocalPosition().y, 2);
  EXPECT_EQ(lamp->glow, 3);
  // The new controller has no second layer, which reads as an empty state name.
  EXPECT_EQ(animator->CurrentState(1), "");

  animator->SetTrigger("Death");
  animator->Play("Hit", 1);
  // Neither the trigger nor the state exists in this controller; each call gives one warning and
  // does no more.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(AnimatorTest, FaultyControllersAreRefusedWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("states": {})", "at least one state"},
      {R"("states": {"A": {"next": "B"}})", R"("B" is not a state)"},
      {R"("states": {"A": {"speedParameter": "P"}})", R"("P" is not a parameter)"},
      {R"("states": {"A": {"loop": true}})", "length above 0"},
      {R"("states": {"A": {"tracks": {"Lamp.heat": 1}}})", R"("Lamp.heat" is not a property)"},
      {R"("states": {"A": {"tracks": {"Lamp.glow.y": 1}}})", "an axis that the property lacks"},
      {R"("states": {"A": {"tracks": {"position": [0, 1, 0]}}})", R"("position" needs a value)"},
      {R"("states": {"A": {"length": 1, "events": [[2, "Lamp.Hear"]]}})", "after its end"},
  };
  int count = 0;
  for (const auto& [members, reason] : cases) {
    // A path of its own for each case makes each load read its own file.
    const std::string path = fmt::format("tables/faulty{}", ++count);
    files.Write(path + ".json", fmt::format(R"({{"type": "AnimationController", {}}})", members));
    EXPECT_EQ(Assets::Load<AnimationController>(path), nullptr) << members;
    EXPECT_TRUE(log.Contains(reason)) << members;
  }
}

TEST_F(AnimatorTest, APrefabWhoseTrackOrEventFindsNothingIsFaulty) {
  files.Write("prefabs/faulty.json", R"j({"Animator": {"controller":
    {"states": {"A": {"tracks": {"Tail:scale": 2}, "events": [[0, "Lamp.Shout"]]}}}}, "Lamp": {}})j");
  EXPECT_EQ(Assets::Load<Prefab>("prefabs/faulty")->Instantiate(), nullptr);
  EXPECT_TRUE(log.Contains("Tail"));
  // Both names are reported, so the first fault found does not hide the second.
  EXPECT_TRUE(log.Contains("Shout"));
}

TEST_F(AnimatorTest, ADestroyedPartIsLeftOut) {
  Animate(R"({"states": {"A": {"tracks": {"Body:scale": [1, 2], "Lamp.glow": [0, 1]}}}})");
  RunFrames(1);
  body->Destroy();
  RunSeconds(2);
  // Losing one track's target must not stop the other tracks of the state.
  EXPECT_EQ(lamp->glow, 1);
}

}  // namespace
}  // namespace engine
