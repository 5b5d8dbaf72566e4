/*
 * Gives tests temporary folders, a record of the log and an empty world that runs on a simulated
 * clock. The fixture sets up data folders, clock, random seed and tasks before it makes the world,
 * and ends the tasks before it drops the world. Each frame advances the clock, steps the world and
 * waits for the tasks, so a test sees their results without real delays.
 */
#include "tests/support/engine/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "engine/data/data_files.h"
#include "engine/data/files.h"
#include "engine/scene/prefab.h"

namespace tests {

namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, and the path is taken
  // from it afterwards.
  std::string pattern = fs::temp_directory_path() / "boltrush-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made.");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view relativePath, std::string_view content) const {
  ASSERT_TRUE(engine::ReplaceFile(path / relativePath, content));
}

struct LogCapture::Lines {
  std::vector<std::string> Of(engine::LogLevel wanted) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& [level, message] : all) {
      if (level == wanted) found.push_back(message);
    }
    return found;
  }

  std::mutex mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> all;
  engine::Log::CallbackId callback;
};

LogCapture::LogCapture() : lines(std::make_unique<Lines>()) {
  // The callback keeps this object's address, so it has to be removed before the lines are
  // destroyed.
  lines->callback = engine::Log::AddCallback([this](engine::LogLevel level, const std::string& message) {
    const std::lock_guard lock(lines->mutex);
    lines->all.emplace_back(level, message);
  });
}

LogCapture::~LogCapture() { engine::Log::RemoveCallback(lines->callback); }

std::vector<std::string> LogCapture::Errors() const { return lines->Of(engine::LogLevel::kError); }

std::vector<std::string> LogCapture::Warnings() const { return lines->Of(engine::LogLevel::kWarning); }

std::vector<std::string> LogCapture::All() const {
  const std::lock_guard lock(lines->mutex);
  std::vector<std::string> found;
  for (const auto& line : lines->all) found.push_back(line.second);
  return found;
}

bool LogCapture::Contains(std::string_view text) const {
  const std::lock_guard lock(lines->mutex);
  return std::ranges::any_of(lines->all, [&](const auto& line) { return engine::Contains(line.second, text); });
}

EngineTest::EngineTest() : time(std::make_shared<engine::SimulatedTime>(engine::DateTime(2026, 1, 5, 10))) {
  engine::DataFiles::SetFolders({files.Path(), SourceFolder() / "tests/data", SourceFolder() / "data"});
  engine::Clock::SetSource(time);
  // A fixed seed makes the random draws repeat from run to run.
  engine::Random::Seed(1);
  engine::Tasks::Start();
  world = std::make_unique<engine::World>();
}

EngineTest::~EngineTest() {
  engine::Tasks::Shutdown();
  world.reset();
}

void EngineTest::RunFrames(int count) {
  // Work that the test itself has queued ends before the clock first moves.
  engine::Tasks::WaitUntilIdle();
  for (int i = 0; i < count; ++i) {
    time->Advance(kFrameTime);
    world->Step();
    engine::Tasks::WaitUntilIdle();
  }
}

void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time limit, so one that already holds runs no frame, and
  // one that comes true in the last frame still counts. The limit is simulated time.
  for (const double end = time->RealTime() + seconds; !condition(); RunFrames()) {
    if (time->RealTime() >= end) return false;
  }
  return true;
}

engine::Object& EngineTest::Spawn(std::string_view prefabJson, engine::Object* parent) {
  // The counter gives each prefab a file of its own, so a later call cannot pick up an earlier
  // one's text.
  const std::string path = "spawned/" + std::to_string(++spawnCount);
  files.Write(path + ".json", prefabJson);
  const auto* prefab = engine::Assets::Load<engine::Prefab>(path);
  engine::Object* object = prefab ? prefab->Instantiate(parent) : nullptr;
  if (!object) throw std::runtime_error("The prefab is faulty: " + engine::Join(log.Errors(), "\n"));
  return *object;
}

}  // namespace tests
