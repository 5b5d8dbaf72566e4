/*
 * Steps routine chains, parallel branches and value tweens through simulated time and checks what
 * has run at each point. The callbacks write to local variables by reference, so a routine must
 * not run on after its test's locals are gone.
 */
#include <atomic>

#include "sdk/core/scene/routines/routine.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using StepRoutineTest = tests::SceneBlockTest;

TEST_F(StepRoutineTest, StepsRunInOrderAFrameApart) {
  std::string trace;
  bool isOpen = false;
  std::atomic<bool> threadRan = false;
  const Routine routine = Routine()
                              .Then([&] { trace += 'a'; })
                              .Then([&] { trace += 'b'; })
                              .If([&] { return isOpen; })
                              .While([&] { return trace.size() < 5; }, [&] { trace += 'w'; })
                              .InsideThread([&] { threadRan = true; })
                              .Delay(1)
                              .Start();
  // Start runs the first step at once; the second takes another frame.
  EXPECT_EQ(trace, "a");
  RunFrames();
  EXPECT_EQ(trace, "ab");
  RunSeconds(1);
  // A false If holds the chain where it is and does not skip to the next step.
  EXPECT_EQ(trace, "ab");

  isOpen = true;
  RunSeconds(0.9);
  // The loop adds w until the trace has 5 characters, hence three of them. The delay of 1 s starts
  // after that, so 0.9 s is too short for it and 1.4 s is enough.
  EXPECT_EQ(trace, "abwww");
  EXPECT_TRUE(threadRan);
  EXPECT_FALSE(routine.IsCompleted());
  RunSeconds(0.5);
  EXPECT_TRUE(routine.IsCompleted());
}

TEST_F(StepRoutineTest, ParallelWaitsForTheSlowestAndStopsAsOne) {
  int ticks = 0;
  const auto both = [&](float seconds) {
    return Routine().Parallel(Utility::Delay(0.1f), Tween::FloatTween(0, 1, seconds, [&](float) { ++ticks; })).Start();
  };
  const Routine finishing = both(0.5f);
  RunSeconds(0.4);
  // The delay of 0.1 s is over, the tween of 0.5 s is not, and the longer one decides.
  EXPECT_FALSE(finishing.IsCompleted());
  RunSeconds(0.3);
  EXPECT_TRUE(finishing.IsCompleted());

  Routine stopped = both(10);
  RunFrames(3);
  stopped.Stop();
  // Set to zero after Stop, so a later tick could come only from a tween still running.
  ticks = 0;
  RunFrames(3);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(stopped.IsCompleted());
}

TEST_F(StepRoutineTest, ValueTweensReportBothEnds) {
  std::vector<float> values;
  const auto interpolate = [&](float duration, bool useTimeScale) {
    values.clear();
    return CoroutineCore::Start(Tween::Interpolate<float>([&](float value) { values.push_back(value); },
                                                          engine::Lerp<float>, 0, 10, duration, useTimeScale));
  };
  interpolate(0, true);
  EXPECT_THAT(values, ElementsAre(10));

  std::vector<int> whole;
  CoroutineCore::Start(Tween::IntTween(0, -3, 0.1f, [&](int value) { whole.push_back(value); }));
  RunFrames(10);
  // One frame of 0.02 s into 0.1 s gives -0.6, reported as -1 where truncation would give 0.
  EXPECT_EQ(whole[1], -1);
  EXPECT_EQ(whole.back(), -3);

  engine::Clock::SetTimeScale(0);
  interpolate(1, false);
  RunSeconds(1.1);
  EXPECT_EQ(values.front(), 0);
  EXPECT_NEAR(values[25], 5, 0.01);
  EXPECT_EQ(values.back(), 10);

  const engine::RoutineHandle frozen = interpolate(1, true);
  RunSeconds(2);
  EXPECT_EQ(values.back(), 0);
  // Time stands still, so this tween would never end by itself, and its callback refers to values.
  CoroutineCore::Stop(frozen);
}

}  // namespace
}  // namespace sdk
