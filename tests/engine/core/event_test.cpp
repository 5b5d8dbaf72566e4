/*
 * Checks that handles and event subscriptions follow the lifetime of the Tracked object they refer
 * to, and that an event copes with handlers that change it, destroy it or throw while it is being
 * raised.
 */
#include "engine/core/event.h"
#include "engine/core/global.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(Ref, ReadsAsNullOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
  const engine::GlobalScope globals;
  auto target = std::make_unique<Tracked>();
  const Ref<Tracked> ref = target.get();
  EXPECT_EQ(ref, target.get());
  target.reset();
  // Created right after the target is gone, to take over its slot: the old handle must not find
  // this object instead.
  const Tracked successor;
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_DEATH(ref->GetLifetime(), "an empty handle");
}

TEST(Event, SubscriptionEndsWithItsOwner) {
  const engine::GlobalScope globals;
  Event<int> event;
  int sum = 0;
  auto owner = std::make_unique<Tracked>();
  event.Subscribe(owner.get(), [&](int value) { sum += value; });
  event.Raise(2);
  owner.reset();
  event.Raise(5);
  EXPECT_EQ(sum, 2);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, SurvivesHandlersThatSubscribeUnsubscribeAndDestroy) {
  const engine::GlobalScope globals;
  auto event = std::make_unique<Event<>>();
  const Tracked first, second, third;
  std::string calls;
  event->Subscribe(&first, [&] {
    calls += 'a';
    event->Unsubscribe(&first);
    event->Unsubscribe(&second);
    event->Subscribe(&third, [&] {
      calls += 'c';
      event.reset();
    });
    // Enough additions to make the list of handlers grow while one of them is running. None of
    // them may run in this same raise.
    for (int i = 0; i < 20; ++i) event->Subscribe(&third, [&] { calls += 'd'; });
  });
  event->Subscribe(&second, [&] { calls += 'b'; });

  event->Raise();
  EXPECT_EQ(calls, "a");
  // Only the handlers of `third` remain. The first of them destroys the event, so the twenty after
  // it never add a 'd'.
  event->Raise();
  EXPECT_EQ(calls, "ac");
}

TEST(Event, AFailingHandlerStopsTheRestUnlessGuarded) {
  const engine::GlobalScope globals;
  Event<> event;
  int calls = 0, failures = 0;
  event.Subscribe(Process(), [] { throw std::runtime_error("no"); });
  event.Subscribe(Process(), [&] { ++calls; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(calls, 0);
  // The same two handlers again: the exception goes to the callback, and the second handler now
  // runs.
  event.RaiseGuarded([&](const std::exception&) { ++failures; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace engine
