/*
 * Checks when routines run, wait, stop and fail by counting how often their loops come round. The
 * routines of the fixture share count, and Count adds to it before each wait, so starting it
 * already gives 1. Tests start routines on the runner component or on a Tracked owner, then run
 * frames or seconds and compare the count.
 */
#include "engine/scene/routine.h"

#include <stdexcept>

#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

class Runner final : public Component {};

class Routines : public tests::EngineTest {
 protected:
  Routine Count(Wait (*wait)()) {
    for (;;) {
      ++count;
      co_await wait();
    }
  }

  Routine CountWithin() { co_await Count(NextFrame); }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine Recover() {
    try {
      // This failure is caught and counted; the second one below leaves the routine and should be
      // the only one logged.
      co_await Fail();
    } catch (const std::runtime_error&) {
      ++count;
    }
    co_await Fail();
  }

  Routine HideThenCount() {
    runner.GetObject().SetActive(false);
    co_await Count(NextFrame);
  }

  Routine Follow(RoutineHandle other) {
    co_await other;
    // Already true when counting has run, so this wait must not hold the routine up for good.
    co_await Until([&] { return count > 0; });
    count = 100;
  }

  Runner& runner = Object::Create("runner").Add<Runner>();
  int count = 0;
};

TEST_F(Routines, RunAtOnceAndWaitExactly) {
  struct Case {
    Wait (*wait)();
    float timeScale;
    int countAfterASecond;
  };
  // The count at the start comes on top of the waits: Frames(10) gives 1 + 5 in 50 frames. Seconds
  // follow the time scale, so Seconds(1) at scale 2 gives 1 + 2, and at scale 0 they never pass,
  // while RealSeconds do.
  for (const Case& test : {Case{[] { return Frames(10); }, 0, 6}, Case{[] { return Seconds(0.5); }, 1, 3},
                           Case{[] { return Seconds(0.5); }, 0, 1}, Case{[] { return Seconds(1); }, 2, 3},
                           Case{[] { return RealSeconds(0.5); }, 0, 3}}) {
    count = 0;
    Clock::SetTimeScale(test.timeScale);
    const RoutineHandle handle = runner.StartRoutine(Count(test.wait));
    EXPECT_EQ(count, 1);
    RunSeconds(1);
    EXPECT_EQ(count, test.countAfterASecond);
    // Otherwise this endless routine would go on adding to the next case's count.
    handle.Stop();
  }
}

TEST_F(Routines, EndWithTheirOwnerOrWhenHidden) {
  auto owner = std::make_unique<Tracked>();
  StartRoutine(owner.get(), CountWithin());
  runner.StartRoutine(CountWithin());
  owner.reset();
  runner.GetObject().SetActive(false);
  runner.GetObject().SetActive(true);
  RunFrames(3);
  // One count from each start and none after: showing the runner again does not revive its
  // routine.
  EXPECT_EQ(count, 2);
}

TEST_F(Routines, StoppedFromInsideGoOnToTheirNextWait) {
  // The routine hides its own object while it runs. It still enters Count and adds 1, then ends at
  // the first wait.
  EXPECT_FALSE(runner.StartRoutine(HideThenCount()).IsRunning());
  RunFrames(3);
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, PassFailuresUpAndLogThemAtTheTop) {
  runner.StartRoutine(Recover());
  RunFrames(3);
  EXPECT_EQ(count, 1);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Routines, WaitForEachOther) {
  const RoutineHandle counting = runner.StartRoutine(CountWithin());
  runner.StartRoutine(Follow(counting));
  RunFrames(2);
  EXPECT_EQ(count, 3);
  // A stopped routine releases those waiting for it, just as a finished one would.
  counting.Stop();
  RunFrames();
  EXPECT_EQ(count, 100);
}

}  // namespace
}  // namespace engine
