#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "engine/core/global.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"

namespace app {

/// The whole game without its window: what `boltrush`, the test driver and the tests all run. One at a time: an app
/// made after another has gone starts as afresh as in a new process.
class App {
 public:
  /// Runs the five start-up phases around the loading of the first scene.
  /// `browserProgram` opens web addresses; it is empty when nobody watches.
  explicit App(const Options& options, std::string browserProgram = {});
  App(const App&) = delete;
  /// Quits in order: the game saves, background work ends, and everything is destroyed.
  ~App();

  /// False when the first scene is faulty; the log says why.
  bool HasStarted() const { return hasStarted; }
  /// One frame, and then the commit of the player's files that it changed.
  void Step();
  platform::desktop::DesktopPlatform& Platform() { return *platform; }

 private:
  /// Owns the state that the app's modules share; it goes last, after every thread has ended.
  engine::GlobalScope globals;
  std::unique_ptr<platform::desktop::DesktopPlatform> platform;
  std::unique_ptr<engine::World> world;
  bool hasStarted = false;
};

}  // namespace app
