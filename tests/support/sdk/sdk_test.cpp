#include "tests/support/sdk/sdk_test.h"

#include <stdexcept>

#include "engine/core/tasks/main_thread.h"
#include "engine/core/tasks/tasks.h"
#include "engine/data/files.h"
#include "sdk/foundation/module.h"

namespace tests {

SdkTest::SdkTest(platform::desktop::DeviceProfile profile) {
  sdk::RegisterFoundationTypes();
  Launch(std::move(profile));
}

SdkTest::~SdkTest() {
  engine::Tasks::Shutdown();
  // Components may use the platform's services as they are destroyed.
  world.reset();
}

void SdkTest::TearDown() { engine::Tasks::Shutdown(); }

void SdkTest::Relaunch(platform::desktop::DeviceProfile profile) {
  engine::Tasks::Shutdown();
  desktop.reset();
  Launch(std::move(profile));
}

void SdkTest::Launch(platform::desktop::DeviceProfile profile) {
  engine::Tasks::Start();
  desktop = std::make_unique<platform::desktop::DesktopPlatform>(dataFolder.Path(), std::move(profile));
  sdk::StartFoundation();
}

void SdkTest::Settle() {
  // Enough for any chain of hops between the threads. Work that polls every frame never ends.
  constexpr int kRounds = 32;
  for (int round = 0; round < kRounds; ++round) {
    engine::Tasks::WaitUntilIdle();
    engine::MainThread::Pump();
  }
  engine::Tasks::WaitUntilIdle();
}

void SdkTest::RunUntilDone(const engine::AnyTask& task, double seconds) {
  Settle();
  if (!RunUntil([&] { return task.IsDone(); }, seconds)) throw std::runtime_error("The task does not end.");
}

std::optional<std::string> SdkTest::ReadDataFile(std::string_view path) const {
  return engine::ReadFile(dataFolder.Path() / path);
}

}  // namespace tests
