/*
 * Checks that engine::Global makes a state on first use inside a GlobalScope, and that the scope
 * frees what it made, latest first. Destructors report to a list that the test compares once the
 * scope's block has closed. Further tests cover nested scopes, eight threads asking at once, and a
 * call without a scope, which ends the process.
 */
#include "engine/core/global.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Null outside the first test, since Named is also destroyed in a test that keeps no list.
std::vector<std::string>* destroyed = nullptr;

struct Counter {
  int value = 0;
};

struct Named {
  std::string name = "made";
  ~Named() {
    if (destroyed) destroyed->push_back("Named");
  }
};

struct UsesNamedWhenDestroyed {
  UsesNamedWhenDestroyed() { engine::Global<Counter>().value += 100; }
  ~UsesNamedWhenDestroyed() {
    if (destroyed) destroyed->push_back("UsesNamed:" + engine::Global<Named>().name);
  }
};

TEST(GlobalScope, EachScopeMakesItsOwnStateAndFreesItLatestFirst) {
  std::vector<std::string> order;
  destroyed = &order;
  {
    engine::GlobalScope first;
    engine::Global<Counter>().value = 5;
    engine::Global<Named>().name = "first";
    // Made after Named, so it is destroyed earlier and can still read "first"; its constructor
    // lifts the counter from 5 to 105.
    engine::Global<UsesNamedWhenDestroyed>();
    EXPECT_EQ(engine::Global<Counter>().value, 105);
  }
  // The state made last goes first, while what it uses still exists.
  EXPECT_EQ(order, (std::vector<std::string>{"UsesNamed:first", "Named"}));
  EXPECT_FALSE(engine::GlobalScope::Exists());
  {
    engine::GlobalScope second;
    EXPECT_EQ(engine::Global<Counter>().value, 0);
  }
  destroyed = nullptr;
}

TEST(GlobalScope, AnInnerScopeSeesTheOuterOnesStateAndFreesOnlyWhatItMade) {
  engine::GlobalScope outer;
  engine::Global<Counter>().value = 7;
  {
    engine::GlobalScope inner;
    EXPECT_EQ(engine::Global<Counter>().value, 7);
    engine::Global<Named>().name = "inner";
  }
  EXPECT_EQ(engine::Global<Counter>().value, 7);
  // The inner scope freed the Named it made, so this call makes a fresh one in the outer scope.
  EXPECT_EQ(engine::Global<Named>().name, "made");
}

TEST(GlobalScope, ThreadsThatAskAtOnceGetOneState) {
  engine::GlobalScope scope;
  std::vector<Counter*> seen(8);
  std::vector<std::thread> threads;
  for (Counter*& state : seen) threads.emplace_back([&state] { state = &engine::Global<Counter>(); });
  for (std::thread& thread : threads) thread.join();
  for (Counter* state : seen) EXPECT_EQ(state, &engine::Global<Counter>());
}

TEST(GlobalScopeDeathTest, StateWithoutAScopeStopsTheProgram) {
  EXPECT_DEATH(engine::Global<Counter>(), "no engine::GlobalScope exists");
}

}  // namespace
