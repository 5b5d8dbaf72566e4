/*
 * Records the application's events in one string, to check their order and that a loss of the
 * foreground or a quit is followed by persisting.
 */
#include "engine/core/application.h"
#include "engine/core/global.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Application, PausesAlternateAndEachLossIsFollowedByPersisting) {
  const engine::GlobalScope globals;
  std::string calls;
  const Tracked owner;
  Application::OnPause().Subscribe(&owner, [&](bool paused) { calls += paused ? "pause " : "resume "; });
  Application::OnFocus().Subscribe(&owner, [&](bool focus) { calls += focus ? "focus " : "blur "; });
  Application::OnQuit().Subscribe(&owner, [&] { calls += "quit "; });
  Application::OnPersist().Subscribe(&owner, [&] { calls += "persist "; });

  // The first false and the second true change nothing, so four calls give one pause and one
  // resume. After Quit, a pause raises nothing.
  for (const bool paused : {false, true, true, false}) Application::SetPaused(paused);
  Application::SetFocus(false);
  Application::Quit();
  Application::Quit();
  Application::SetPaused(true);
  EXPECT_EQ(calls, "pause persist resume blur persist quit persist ");
}

}  // namespace
}  // namespace engine
