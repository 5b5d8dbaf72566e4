#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/tasks/task.h"
#include "platform/desktop/desktop_platform.h"
#include "tests/support/engine/engine_test.h"

namespace tests {

/// The engine's fixture, with a desktop platform on a temporary data folder and the SDK's foundation started.
/// Time is simulated, and background work in flight ends before each frame, so delays and time-outs are exact.
/// Background work is shut down before the members of a derived fixture are destroyed.
class SdkTest : public EngineTest {
 protected:
  explicit SdkTest(platform::desktop::DeviceProfile profile = {});
  ~SdkTest() override;
  void TearDown() override;

  /// Ends all background work and starts the platform and the foundation anew, on the same data folder.
  void Relaunch(platform::desktop::DeviceProfile profile = {});

  /// Lets the pool, the network and the main-thread queue do all that they can without time passing.
  void Settle();

  /// Runs frames until `task` is done, and returns its result or throws its exception.
  template <class T>
  T Await(const engine::Task<T>& task, double seconds = 120) {
    RunUntilDone(task, seconds);
    return task.Get();
  }

  /// The file at a path below the data folder.
  std::optional<std::string> ReadDataFile(std::string_view path) const;

  TemporaryFolder dataFolder;
  std::unique_ptr<platform::desktop::DesktopPlatform> desktop;

 private:
  void Launch(platform::desktop::DeviceProfile profile);
  void RunUntilDone(const engine::AnyTask& task, double seconds);
};

}  // namespace tests
