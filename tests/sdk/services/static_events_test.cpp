/*
 * Checks that a static event calls an owner's method once per raise however often it was added,
 * and that the initialization event, unlike a banner event, carries on after a handler throws.
 */
#include "sdk/services/static_events.h"
#include "engine/core/global.h"

#include "tests/support/engine/engine_test.h"

namespace sdk {
namespace {

struct Listener : engine::Tracked {
  void First() { heard += "1"; }
  void Second() { heard += "2"; }
  void Fail() { throw std::runtime_error("Handler failed."); }

  std::string heard;
};

TEST(StaticEvents, CallAMethodOnceHoweverOftenItWasAdded) {
  const engine::GlobalScope globals;
  auto& event = Events::onRewardedVideoAdClosedEvent;
  Listener listener, other;
  for (auto method : {&Listener::First, &Listener::Second, &Listener::First}) event.Subscribe(&listener, method);
  event.Subscribe(&other, &Listener::First);
  event.Raise({});
  // Drops both methods of listener and leaves other alone. The three raises before Reset thus give
  // listener 12, nothing and 1, and other a 1 each time.
  event.Unsubscribe(&listener);
  event.Raise({});
  event.Subscribe(&listener, &Listener::First);
  event.Raise({});
  Events::Reset();
  event.Raise({});

  EXPECT_EQ(listener.heard, "121");
  EXPECT_EQ(other.heard, "111");
}

TEST(StaticEvents, GoOnAfterAFailingHandlerOnlyForTheInitialization) {
  const engine::GlobalScope globals;
  const tests::LogCapture log;
  Listener listener;
  // Fail is added first: the banner event stops at it and First is not reached, while
  // OnInitialized logs the error and goes on to First.
  for (auto method : {&Listener::Fail, &Listener::First}) {
    Events::onInitialized.Subscribe(&listener, method);
    Events::onBannerAdLoadedEvent.Subscribe(&listener, method);
  }
  EXPECT_THROW(Events::onBannerAdLoadedEvent.Raise({}), std::runtime_error);
  EXPECT_EQ(listener.heard, "");
  Events::OnInitialized();
  EXPECT_EQ(listener.heard, "1");
  EXPECT_TRUE(log.Contains("Handler failed."));
}

}  // namespace
}  // namespace sdk
