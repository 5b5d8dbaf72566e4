/*
 * Exercises coroutine tasks, the main thread's queue, the thread pool, delays, cancellation,
 * semaphores, shared events, deferred writes and shutdown. The test body plays the main thread:
 * MainThread::Pump and the fixture's RunFrames, RunSeconds and RunUntil let waiting coroutines go
 * on, while Get blocks until a result is there. Small coroutines at the top leave marks in strings
 * or hold resources, from which the tests read where and when they ran. Locals passed by reference
 * or pointer have to outlive the coroutines that use them.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <thread>

#include "engine/core/tasks/async_semaphore.h"
#include "engine/core/tasks/deferred_write.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/core/tasks/shared_event.h"
#include "engine/core/tasks/task.h"
#include "engine/core/tasks/tasks.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TasksTest = tests::EngineTest;

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

Task<> FailAfter(double seconds, std::string message) {
  co_await DelaySeconds(seconds);
  throw std::runtime_error(message);
}

// Notes M on the main thread and P elsewhere after each hop. Awaiting a pool task from the main
// thread comes back to it, and a delay awaited on the pool goes on there, so a start on the main
// thread gives MMPPM.
Task<std::string> Travel() {
  std::string trail;
  const auto note = [&] { trail += MainThread::IsCurrent() ? 'M' : 'P'; };
  note();
  const Task<> elsewhere = RunOnPool([] {});
  co_await elsewhere;
  note();
  co_await ToPool();
  note();
  co_await DelaySeconds(0.1);
  note();
  co_await ToMainThread();
  note();
  co_return trail;
}

// The unused pointer lives in the coroutine's frame until that is destroyed, so its use count
// tells whether the frame is gone.
Task<> Hold(std::shared_ptr<int>, Task<> until) { co_await until; }

Task<> NoteAfter(Task<> task, std::string& trail, char mark) {
  co_await task;
  trail += mark;
}

TEST_F(TasksTest, WaitersGoOnWhereTheyWere) {
  const Task<std::string> trip = Travel();
  ASSERT_TRUE(RunUntil([&] { return trip.IsDone(); }));
  EXPECT_EQ(trip.Get(), "MMPPM");
}

TEST_F(TasksTest, TheFirstCompletionReachesEveryWaiterThroughTheQueue) {
  const CompletionSource<int> source;
  const Task<int> direct = Doubled(source.GetTask());
  const Task<int> nested = Doubled(Doubled(Doubled(source.GetTask())));

  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(5));
  EXPECT_FALSE(source.TrySetCancelled());
  // Completing the source queues the waiters instead of resuming them inside TrySetResult, so
  // nothing has moved before the pump.
  EXPECT_TRUE(direct.IsRunning());

  MainThread::Pump();
  // One pump carries the value through all three nested waiters: 1, 2, 4, 8.
  ASSERT_TRUE(nested.IsDone());
  EXPECT_EQ(direct.Get(), 2);
  EXPECT_EQ(nested.Get(), 8);
  // Awaiting a task that is already done does not suspend, so no pump is needed here.
  EXPECT_TRUE(Doubled(direct).IsDone());
}

TEST_F(TasksTest, PostedWorkRunsInOrderAndNeverInTheSamePump) {
  std::string order;
  MainThread::Post([&] {
    order += 'a';
    // Posted while a pump runs, so it waits for the next one; otherwise work that posts itself
    // again could keep a pump from ending.
    MainThread::Post([&] { order += 'c'; });
    // The exception ends this piece of work alone: it is logged, and b still runs in the same
    // pump.
    throw std::runtime_error("boom");
  });
  MainThread::Post([&] { order += 'b'; });
  EXPECT_EQ(order, "");
  MainThread::Pump();
  EXPECT_EQ(order, "ab");
  MainThread::Pump();
  EXPECT_EQ(order, "abc");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TasksTest, TheMainThreadSeesWhatAnotherThreadFinishesDuringAPumpFromTheNextOne) {
  const CompletionSource<> source;
  std::string trail;
  MainThread::Post([&] {
    // The join guarantees that the source has been completed before the next line asks. The main
    // thread still sees it running (r), and the waiters added below go on in the next pump, in the
    // order they were added (w, then a).
    std::thread([&] { source.TrySetResult(); }).join();
    trail += source.GetTask().IsDone() ? 'd' : 'r';
    NoteAfter(source.GetTask(), trail, 'w');
    NoteAfter(WhenAll({source.GetTask()}), trail, 'a');
  });
  MainThread::Pump();
  EXPECT_EQ(trail, "r");
  MainThread::Pump();
  EXPECT_EQ(trail, "rwa");
  EXPECT_TRUE(source.GetTask().IsDone());
  EXPECT_TRUE(NoteAfter(source.GetTask(), trail, 'x').IsDone());
}

TEST_F(TasksTest, OnlyAFailureThatNobodySawIsLogged) {
  const CancellationSource source;
  // The returned task is dropped at once, so nobody can see this failure and it must reach the
  // log. The next two calls drop theirs too, but one ignores its failure and the other ends by
  // cancellation, which is not logged.
  FailAfter(0.1, "unseen");
  FailAfter(0.1, "ignored").IgnoreFailure();
  Hold(nullptr, DelaySeconds(5, source.Token()));
  const Task<> all = WhenAll(DelaySeconds(0.5), FailAfter(0.2, "first"), FailAfter(0.1, "second"));
  source.Cancel();

  RunSeconds(0.4);
  // At 0.4 seconds both failures have happened, but WhenAll waits for the 0.5 second delay as
  // well. It then reports the failure that comes first among its arguments, although "second"
  // failed earlier.
  EXPECT_TRUE(all.IsRunning());
  RunSeconds(0.2);
  EXPECT_EQ(FailureText(all.Failure()), "first");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("unseen")));
}

TEST_F(TasksTest, DelaysFollowRealTimeAndTheirTokens) {
  // Game time stands still, so whatever ends below was driven by real time.
  Clock::SetTimeScale(0);
  const CancellationSource parent;
  parent.CancelAfter(TimeSpan::FromSeconds(2));
  // The linked token passes on the parent's cancellation at 2 seconds, long before the 9 second
  // delay would end.
  const Task<> cancelled = DelaySeconds(9, CancellationSource::Linked({}, parent.Token()).Token());
  const Task<> second = DelaySeconds(1);
  const Task<int> first = WhenAny(cancelled, second);
  const Task<bool> inTime = FinishesWithin(second, TimeSpan::FromSeconds(1.5));
  const Task<bool> late = FinishesWithin(cancelled, TimeSpan::FromSeconds(1.5));

  // The one second delay outlasts 49 frames and ends with the next call, which pins the moment to
  // a single frame.
  RunFrames(49);
  EXPECT_TRUE(second.IsRunning());
  RunFrames();
  ASSERT_TRUE(second.Succeeded());
  RunSeconds(1);
  ASSERT_TRUE(cancelled.IsCancelled());
  EXPECT_THROW(cancelled.Get(), OperationCancelled);
  // WhenAny gives the index of the task that ended first: second, at position 1, after one second
  // against two.
  EXPECT_EQ(first.Get(), 1);
  EXPECT_TRUE(inTime.Get());
  // The cancellation comes at 2 seconds, past the limit of 1.5, so the answer is false.
  EXPECT_FALSE(late.Get());
  EXPECT_TRUE(DelaySeconds(1, parent.Token()).IsCancelled());
}

TEST_F(TasksTest, ARealClockFiresWhileTheMainThreadBlocks) {
  struct MachineTime : TimeSource {
    double RealTime() const override {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    DateTime UtcNow() const override { return {}; }
    TimeSpan UtcOffset(DateTime) const override { return {}; }
    bool IsSimulated() const override { return false; }
  };
  Clock::SetSource(std::make_shared<MachineTime>());

  const double start = Clock::RealTime();
  // Get blocks the main thread, so no frame or pump can advance the delay; it has to fire by
  // itself. The lambda returns a task, and the outer one ends only when that inner task has ended,
  // as the elapsed time shows.
  RunOnPool([] { return DelaySeconds(0.03); }).Get();
  // Slightly below the 0.03 seconds asked for, which leaves room for rounding.
  EXPECT_GE(Clock::RealTime() - start, 0.029);
}

TEST_F(TasksTest, BlockedJobsDoNotStarveThePool) {
  constexpr int kJobs = 6;
  std::latch allRunning(kJobs);
  std::vector<Task<>> jobs;
  // The latch opens only when all six jobs run at the same time. A pool with fewer threads must
  // therefore add some while its jobs block, or the Get below would never return.
  for (int job = 0; job < kJobs; ++job) jobs.push_back(RunOnPool([&] { allRunning.arrive_and_wait(); }));
  WhenAll(jobs).Get();
}

TEST_F(TasksTest, ATaskEndsWithItsTrackedOwner) {
  struct Counter : Tracked {
    Task<> Count(int* ticks) {
      while (true) {
        // Each frame resumes the loop once, giving three ticks. Once the owner is destroyed the
        // loop is not resumed again, so it does not touch the dead object, and its task counts as
        // cancelled.
        co_await NextPump();
        ++*ticks;
      }
    }
  };
  int ticks = 0;
  auto counter = std::make_unique<Counter>();
  const Task<> counting = counter->Count(&ticks);
  RunFrames(3);
  counter.reset();
  RunFrames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(counting.IsCancelled());
}

TEST_F(TasksTest, ASemaphoreServesInOrderAndSkipsThoseWhoGaveUp) {
  AsyncSemaphore semaphore;
  const CancellationSource impatient;
  AsyncSemaphore::Permit permit = semaphore.Acquire().Get();
  // The semaphore has one slot, taken by permit, so these three queue up in the order of the
  // calls.
  const auto gaveUp = semaphore.Acquire(impatient.Token());
  const auto second = semaphore.Acquire();
  const auto third = semaphore.Acquire();
  impatient.Cancel();
  // The slot goes to the first waiter that still wants it: gaveUp is passed over, second gets it,
  // and third waits for the next release.
  permit.Release();

  EXPECT_TRUE(gaveUp.IsCancelled());
  ASSERT_TRUE(second.Succeeded());
  EXPECT_TRUE(third.IsRunning());
  second.Get().Release();
  ASSERT_TRUE(third.Succeeded());
  third.Get().Release();
  EXPECT_EQ(semaphore.FreeSlots(), 1);
}

// Splits reading and writing the counter with a hop to the pool, so that two holders at once would
// overwrite each other's additions. The permit lives until the end of each round and must cover
// both halves.
Task<> Increment(AsyncSemaphore* semaphore, int* counter, int times) {
  for (int i = 0; i < times; ++i) {
    co_await ToPool();
    const auto permit = co_await semaphore->Acquire();
    const int seen = *counter;
    co_await ToPool();
    *counter = seen + 1;
  }
}

TEST_F(TasksTest, ManyThreadsShareASemaphore) {
  // Four jobs that wait for one another force the pool to have at least four threads, so the
  // increments below can really run in parallel.
  std::latch grown(4);
  std::vector<Task<>> tasks;
  for (int worker = 0; worker < 4; ++worker) tasks.push_back(RunOnPool([&] { grown.arrive_and_wait(); }));
  WhenAll(tasks).Get();

  AsyncSemaphore semaphore;
  int counter = 0;
  for (int task = 0; task < 8; ++task) tasks.push_back(Increment(&semaphore, &counter, 200));
  WhenAll(tasks).Get();
  // 8 tasks of 200 rounds each; a single lost update would leave less than 1600.
  EXPECT_EQ(counter, 1600);
}

TEST_F(TasksTest, SharedEventSubscriptionsEndWithTheirOwners) {
  SharedEvent<int> event;
  std::atomic<int> sum = 0;
  auto shared = std::make_shared<int>();
  auto tracked = std::make_unique<Tracked>();
  event.Subscribe(shared, [&](int value) { sum += value; });
  event.Subscribe(tracked.get(), [&] { sum += 10; });
  // The handler may name once because it runs only after the subscription has been assigned. It
  // removes itself in the middle of a raise, which must not disturb the others: 1 + 10 + 100 =
  // 111.
  const Subscription once = event.Subscribe(Process(), [&] {
    sum += 100;
    event.Unsubscribe(once);
  });

  std::thread([&] { event.Raise(1); }).join();
  EXPECT_EQ(sum, 111);
  // Ending the owners is enough to end the subscriptions, so the second raise adds nothing.
  shared.reset();
  tracked.reset();
  event.Raise(1);
  EXPECT_EQ(sum, 111);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(TasksTest, WaitingForIdleGivesUpOnWhatNeverEnds) {
  const Activity silent;
  const Task<> sleeping = RunOnPool([] { return DelaySeconds(60); });
  // The sleeper has 60 seconds to go, so the call returns because of its 50 ms limit and leaves
  // the task running.
  Tasks::WaitUntilIdle(TimeSpan::FromMilliseconds(50));
  EXPECT_TRUE(sleeping.IsRunning());
}

Task<> SaveAtExit(bool* saved) {
  try {
    co_await DelaySeconds(3600, ExitToken());
  } catch (const OperationCancelled&) {
  }
  // Hopping to the pool after the cancellation shows that shutdown still runs the work that
  // follows it, rather than stopping at the first wait.
  co_await ToPool();
  *saved = true;
}

TEST_F(TasksTest, ShutdownLetsWorkEndAndReleasesWhatStillWaits) {
  bool saved = false;
  const auto resource = std::make_shared<int>();
  const CompletionSource<> never;
  SaveAtExit(&saved);
  const Task<> waiting = Hold(resource, never.GetTask());
  Hold(resource, DelaySeconds(3600));
  // Blocks a pool thread on a source that nobody completes; shutdown must wake it, or it could not
  // finish.
  RunOnPool([never] { never.GetTask().Get(); });

  Tasks::Shutdown();
  EXPECT_TRUE(saved);
  EXPECT_TRUE(waiting.IsCancelled());
  // Only the local pointer is left, so the frames of both Hold calls have been destroyed.
  EXPECT_EQ(resource.use_count(), 1);
  EXPECT_THAT(log.Errors(), IsEmpty());

  Tasks::Start();
  // Completing the source after its waiters are gone must do no harm to the restarted system.
  never.TrySetResult();
  RunFrames();
  EXPECT_FALSE(ExitToken().IsCancelled());
  EXPECT_EQ(RunOnPool([] { return 4; }).Get(), 4);
}

TEST_F(TasksTest, ADeferredWriteSkipsOvertakenAndUnchangedTextsAndRepeatsAFailure) {
  std::mutex mutex;
  std::vector<std::string> made, written;
  const auto text = [&](const char* value) {
    return [&, value] {
      const std::lock_guard lock(mutex);
      made.emplace_back(value);
      return std::string(value);
    };
  };
  std::latch firstBegun(1);
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  DeferredWrite file([&](const std::string& value) {
    if (written.empty()) {
      firstBegun.count_down();
      released.wait();
    }
    const std::lock_guard lock(mutex);
    written.push_back(value);
    return value != "fails";
  });

  file.Write(text("a"));
  // Makes sure that a is being written before b and c arrive. Then c replaces b while it waits, so
  // the text of b is not even made.
  firstBegun.wait();
  file.Write(text("b"));
  file.Write(text("c"));
  release.set_value();
  Tasks::WaitUntilIdle();
  file.Write(text("c"));
  Tasks::WaitUntilIdle();
  // The second c is made in order to be compared, but equals what was written last and is not
  // written again.
  EXPECT_THAT(made, ElementsAre("a", "c", "c"));
  EXPECT_THAT(written, ElementsAre("a", "c"));

  file.Write(text("fails"));
  Tasks::WaitUntilIdle();
  // Settle tries the failed text once more and fails again, hence "fails" twice in the final list.
  EXPECT_FALSE(file.Settle());
  file.Write(text("d"));
  EXPECT_TRUE(file.Settle());
  Tasks::WaitUntilIdle();
  EXPECT_THAT(written, ElementsAre("a", "c", "fails", "fails", "d"));
}

/// Counts the copies made of it.
struct Counted {
  Counted() = default;
  Counted(const Counted& other) : copies(other.copies + 1) {}
  // A move takes the count along unchanged, so the number tells how many copies lie between the
  // first object and this one.
  Counted(Counted&&) noexcept = default;
  Counted& operator=(const Counted& other) {
    copies = other.copies + 1;
    return *this;
  }
  Counted& operator=(Counted&&) noexcept = default;
  int copies = 0;
};

Task<Counted> Relayed(Task<Counted> inner) {
  // Taken moves the result out of the inner task, where awaiting the task itself would leave it
  // for other readers.
  Counted value = co_await inner.Taken();
  co_return std::move(value);
}

TEST_F(TasksTest, ATakenResultIsMovedAlongAndThenGone) {
  const Task<Counted> source = CompletedTask(Counted{});
  const Task<Counted> relayed = Relayed(Relayed(source));
  ASSERT_TRUE(RunUntil([&] { return relayed.IsDone(); }));
  EXPECT_EQ(relayed.Take().copies, 0);
  EXPECT_THROW(relayed.Get(), std::logic_error);
  EXPECT_THROW(source.Take(), std::logic_error);
  const Task<Counted> shared = CompletedTask(Counted{});
  EXPECT_EQ(shared.Get().copies, 1) << "a result that others may read is copied";
  // Still 1, not 2: each Get is counted from the stored result, which stays at 0.
  EXPECT_EQ(shared.Get().copies, 1);
  const CompletionSource<Counted> failing;
  failing.TrySetFailure(std::make_exception_ptr(std::runtime_error("down")));
  const Task<Counted> relayedFailure = Relayed(failing.GetTask());
  ASSERT_TRUE(RunUntil([&] { return relayedFailure.IsDone(); }));
  EXPECT_THROW(relayedFailure.Take(), std::runtime_error) << "a failure is passed on, not taken for a result";
}

}  // namespace
}  // namespace engine
