/*
 * Runs tweens, delayed calls, sequences, tween routines and the stock TweenAnimation effects frame
 * by frame and checks positions, callbacks and lifetimes. The fixture moves one box and is itself
 * the owner of most callbacks, which append letters to notes, so that string shows both which
 * callbacks ran and in what order. A frame lasts 0.02 seconds, from which the expected values
 * follow: five frames are 0.1 seconds.
 */
#include "engine/motion/tween.h"

#include <array>
#include <memory>
#include <string>

#include "engine/motion/module.h"
#include "engine/motion/tween_animation.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using tests::IsNear;

class TweenTest : public tests::EngineTest, public Tracked {
 protected:
  auto Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  // Linear easing keeps the expected positions proportional to time.
  Tween SlideTo(float x, float seconds) { return tween::MoveX(box, x, seconds).SetEase(Ease::Linear); }
  float X() const { return box.Position().x; }

  Object& box = Object::Create("Box");
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween slide = tween::MoveX(box, 10.3f, 0.2f).SetDelay(0.1f).OnComplete(this, Note('c'));
  RunFrames(4);
  // Moved while the delay of five frames still runs, so the tween has to start from 2.3 and not
  // from 0.
  box.SetPosition({2.3f, 1, 0});
  RunFrames(6);
  // Half of the 0.2 seconds have passed. The default ease is at 0.75 there: 2.3 + 8 * 0.75 = 8.3.
  // The y set by hand stays.
  EXPECT_THAT(box.Position(), IsNear({8.3f, 1, 0}));
  RunFrames(4);
  EXPECT_EQ(notes, "");
  RunFrames(1);
  // Compared exactly: the last frame must set the target value itself, not a rounded sum.
  EXPECT_EQ(X(), 10.3f);
  EXPECT_EQ(notes, "c");
  EXPECT_FALSE(slide.IsAlive());
}

TEST_F(TweenTest, OnlyUnscaledOnesRunInAPause) {
  tween::MoveX(box, 1, 0.1f);
  tween::MoveY(box, 1, 0.1f).Unscaled();
  Clock::SetTimeScale(0);
  RunFrames(10);
  EXPECT_THAT(box.Position(), IsNear({0, 1, 0}));
  Clock::SetTimeScale(5);
  // One frame at time scale 5 is 0.1 seconds, the whole length of the tween that had been waiting.
  RunFrames(1);
  EXPECT_THAT(box.Position(), IsNear({1, 1, 0}));
}

TEST_F(TweenTest, GoesOnWhileHiddenAndEndsWithItsTarget) {
  const Tween slide = SlideTo(10, 1).OnComplete(this, Note('c'));
  box.SetActive(false);
  RunFrames(25);
  EXPECT_NEAR(X(), 5, 1e-3);
  box.Destroy();
  RunSeconds(1);
  EXPECT_FALSE(slide.IsAlive());
  EXPECT_EQ(notes, "");
  // A tween on an empty reference is dead from the start, yet its settings can still be chained.
  EXPECT_FALSE(tween::Scale(Ref<Object>(), 2, 1).SetEase(Ease::OutBack).IsAlive());
}

TEST_F(TweenTest, SkipsTheCallbackOfAnOwnerThatIsGone) {
  auto owner = std::make_unique<Tracked>();
  SlideTo(1, 0.1f).OnComplete(owner.get(), Note('c'));
  owner.reset();
  RunFrames(10);
  // The tween belongs to the box and finishes; only the callback goes with its owner.
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, KillingStopsOnlyThatTargetAndAStaleHandleTouchesNothing) {
  Object& other = Object::Create("Other");
  const Tween stale = SlideTo(10, 1).OnComplete(this, Note('c'));
  tween::Scale(box, 3, 1);
  tween::MoveX(other, 1, 1);
  RunFrames(5);
  tween::Kill(box);
  EXPECT_FALSE(tween::IsTweening(&box));
  EXPECT_TRUE(tween::IsTweening(&other));
  RunFrames(1);

  // New tweens may take the places of the killed ones. The old handle must recognise that and
  // leave them alone.
  tween::MoveY(box, 2, 0.1f);
  tween::MoveZ(box, 3, 0.1f);
  stale.Kill();
  RunSeconds(1);
  // The slide ran for 0.1 of its second before it was killed, which leaves x at 1.
  EXPECT_THAT(box.Position(), IsNear({1, 2, 3}));
  EXPECT_LT(box.LocalScale().x, 1.5f);
  EXPECT_EQ(other.Position().x, 1);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, LoopsRestartOrPlayBackwards) {
  const struct {
    int passes;
    Loop loop;
    float afterOnePassAndAFifth, atTheEnd;
  } cases[] = {{2, Loop::Restart, 2, 10}, {2, Loop::Yoyo, 8, 0}, {3, Loop::Yoyo, 8, 10}};
  // A pass takes five frames, so six frames are 1.2 passes: a restart stands at 2, a yoyo on its
  // way back at 8. An even number of yoyo passes ends at the start, an odd one at the target.
  for (const auto& [passes, loop, during, atTheEnd] : cases) {
    box.SetPosition({});
    SlideTo(10, 0.1f).SetLoops(passes, loop).OnComplete(this, Note('c'));
    RunFrames(6);
    EXPECT_NEAR(X(), during, 1e-3);
    RunFrames(20);
    EXPECT_EQ(X(), atTheEnd);
  }
  // Completion is reported once for each tween, not for each pass.
  EXPECT_EQ(notes, "ccc");
}

TEST_F(TweenTest, DelayedCallsThatFallDueTogetherComeInCreationOrder) {
  tween::DelayedCall(this, 0.015f, Note('a'));
  tween::DelayedCall(this, 0, [this] {
    notes += 'b';
    // A call made from inside a callback waits for the next frame, even with no delay.
    tween::DelayedCall(this, 0, Note('d'));
  });
  tween::DelayedCall(this, 0.01f, Note('c'));
  EXPECT_EQ(notes, "");
  RunFrames(1);
  // All three fall due within the first 0.02 seconds and run as created, not by their delays of
  // 0.015, 0 and 0.01.
  EXPECT_EQ(notes, "abc");
  Clock::SetTimeScale(0);
  RunFrames(1);
  // With no delay left to wait for, the call comes although time stands still.
  EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, CallbacksMayStartKillAndDestroyAnything) {
  auto doomed = std::make_unique<Tracked>();
  const std::array<int, 64> large{7};
  // The captured array makes the callback large, and it is read again at the end. The callback's
  // own storage must therefore outlive the Kill and the thousand tweens created while it runs.
  tween::DelayedCall(this, 0, [&, large] {
    tween::Kill(this);
    doomed.reset();
    for (int i = 0; i < 1000; ++i) Sequence(box).Append(SlideTo(1, 0.1f));
    notes += std::to_string(large[0]);
  });
  tween::DelayedCall(this, 0, Note('x'));
  tween::Value(doomed.get(), 0.0f, 1, 1, [this](float) { notes += 'y'; });
  RunFrames(10);
  // Neither x nor y appears: the Kill took the waiting call, and the value tween went with its
  // owner.
  EXPECT_EQ(notes, "7");
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, RotatesTheShortestWayOrByTheWholeAngle) {
  box.SetRotation(FromEuler({0, 350, 0}));
  tween::Rotate(box, FromEuler({0, 10, 0}), 0.2f).SetEase(Ease::Linear);
  RunFrames(5);
  // From 350 to 10 degrees the short way is 20 degrees, and its middle is 0. The long way would
  // face backwards here.
  EXPECT_THAT(box.Forward(), IsNear(kForward));
  tween::Kill(box);

  tween::RotateBy(box, {0, 720, 0}, 0.16f).SetEase(Ease::Linear);
  RunFrames(5);
  // Five of eight frames turn 450 of the 720 degrees, one full turn and 90 more. The shortest way
  // would not turn at all.
  EXPECT_THAT(box.Forward(), IsNear(kRight));
  RunFrames(5);
  EXPECT_THAT(box.Forward(), IsNear(kForward));
}

TEST_F(TweenTest, APunchSwingsOutAndComesBack) {
  for (const float elasticity : {0.0f, 1.0f}) {
    float least = 1, most = 1;
    const Tween punch = tween::PunchScale(box, Vec3(0.4f), 0.8f, 6, elasticity);
    while (punch.IsAlive()) {
      RunFrames(1);
      least = std::min(least, box.LocalScale().x);
      most = std::max(most, box.LocalScale().x);
    }
    EXPECT_NEAR(most, 1.4f, 0.01);
    // Without elasticity the scale never drops below its rest of 1; with full elasticity it swings
    // back by 0.3.
    EXPECT_NEAR(least, 1 - 0.3f * elasticity, 0.01);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
  }
}

// The slide runs from 0 to 0.2 and the joined move from 0 to 0.4. The interval follows the longer
// one and ends at 0.5, where c is called and the way back starts, to end at 0.6 with d. The
// inserted call comes at 0.1, before b at 0.2.
TEST_F(TweenTest, ASequenceKeepsItsTimeLine) {
  Sequence(box)
      .Append(SlideTo(10, 0.2f).OnComplete(this, Note('b')))
      .Join(tween::MoveY(box, 4, 0.4f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .AppendCallback(this, Note('c'))
      .Append(SlideTo(0, 0.1f))
      .Insert(0.1f, tween::DelayedCall(this, 0, Note('a')))
      .OnComplete(this, Note('d'));
  RunFrames(10);
  EXPECT_THAT(box.Position(), IsNear({10, 2, 0}));
  EXPECT_EQ(notes, "ab");
  RunFrames(16);
  // 26 frames are 0.52 seconds, a fifth of the way back from 10 to 0.
  EXPECT_THAT(box.Position(), IsNear({8, 4, 0}));
  EXPECT_EQ(notes, "abc");
  RunFrames(4);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, ASequenceLoopsWithoutLosingCallbacksInALongFrame) {
  Sequence(this).AppendCallback(this, Note('a')).Append(SlideTo(1, 0.05f)).AppendCallback(this, Note('b')).SetLoops(3);
  Clock::SetTimeScale(10);
  // The frame spans 0.2 seconds while three passes take 0.15, so all six callbacks fall into it
  // and must keep their order.
  RunFrames(1);
  EXPECT_EQ(notes, "ababab");
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, ANestedSequencePlaysBackwardsInAYoyo) {
  const Sequence inner = Sequence(this).Append(SlideTo(10, 0.1f)).Append(SlideTo(30, 0.1f));
  Sequence(this).Append(inner).SetLoops(4, Loop::Yoyo);
  // Each step is one inner slide of five frames. Backwards, the inner sequence has to undo its
  // second slide first, from 30 to 10. The ninth value shows that it rests after four passes.
  for (const float expected : {10, 30, 10, 0, 10, 30, 10, 0, 0}) {
    RunFrames(5);
    EXPECT_NEAR(X(), expected, 1e-2);
  }
}

TEST_F(TweenTest, KillingASequenceFromInsideSkipsTheRest) {
  // This slide has no length and would put the box at 5 at once if the killed sequence still
  // reached it.
  const Tween last = SlideTo(5, 0);
  Sequence(this).AppendCallback(this, [this] { tween::Kill(this); }).Append(last).OnComplete(this, Note('c'));
  RunFrames(2);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "");
  EXPECT_FALSE(last.IsAlive());
}

// The reference is taken by value, so the routine keeps its own copy while it is suspended.
Routine ThereAndBack(Ref<Object> object) {
  co_await tween::MoveX(object, 5, 0.1f);
  co_await tween::MoveY(object, 5, 0.1f).SetEase(Ease::InBack);
  object->SetName("Done");
}

TEST_F(TweenTest, ARoutineWaitsUntilItEndsOrIsKilled) {
  StartRoutine(this, ThereAndBack(&box));
  RunFrames(7);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(box.Name(), "Box");
  // Killing the second tween resumes the routine just as its end would, so the waiting code is not
  // stuck.
  tween::Kill(box);
  RunFrames(1);
  EXPECT_EQ(box.Name(), "Done");
}

TEST_F(TweenTest, AStockPulsePlaysWhileShownAndLeavesNoTrace) {
  RegisterMotionTypes();
  Object& badge = Spawn(R"({"scale": 2, "TweenAnimation": {"effect": "Pulse", "amount": 1, "seconds": 0.1}})");
  TweenAnimation& pulse = *badge.Get<TweenAnimation>();
  RunFrames(5);
  // Half a pulse takes 0.1 seconds and adds the amount to the object's own scale: 2 + 1 = 3.
  EXPECT_THAT(badge.LocalScale(), IsNear(Vec3(3)));
  pulse.Pause();
  RunFrames(3);
  EXPECT_THAT(badge.LocalScale(), IsNear(Vec3(3)));
  pulse.Play();
  RunFrames(5);
  EXPECT_THAT(badge.LocalScale(), IsNear(Vec3(2)));

  RunFrames(2);
  // Hidden partway through the next pulse, the effect has to put back the exact resting scale.
  badge.SetActive(false);
  RunFrames(2);
  EXPECT_EQ(badge.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AStockBumpDoesNotGrowWhenRestartedMidway) {
  RegisterMotionTypes();
  Object& slot = Spawn(R"({"TweenAnimation": {"effect": "Bump"}})");
  RunFrames(3);
  EXPECT_EQ(slot.LocalScale(), Vec3(1));
  for (int i = 0; i < 5; ++i) {
    // Each restart comes while the slot is still enlarged. Starting from that scale would add up
    // over the five rounds, so the effect must measure from the resting scale.
    slot.Get<TweenAnimation>()->Restart();
    RunFrames(3);
    EXPECT_NEAR(slot.LocalScale().x, 1.2f, 0.02);
  }
  RunSeconds(1);
  EXPECT_EQ(slot.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
