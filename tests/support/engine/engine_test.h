#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace tests {

/// The repository's top folder.
std::filesystem::path SourceFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }
  /// Creates the folders on the way.
  void Write(std::string_view relativePath, std::string_view content) const;

 private:
  std::filesystem::path path;
};

/// Collects what is logged, on any thread, while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Errors() const;
  std::vector<std::string> Warnings() const;
  /// Of every level.
  std::vector<std::string> All() const;
  /// Whether a line of any level contains `text`.
  bool Contains(std::string_view text) const;

 private:
  struct Lines;
  std::unique_ptr<Lines> lines;
};

/// An empty world on a simulated clock of 50 frames a second, so that a frame holds one fixed step.
/// Data is looked for in `files`, then in tests/data, then in data.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameTime = 0.02f;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until `condition` holds; false when it still does not after `seconds`.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
  /// Instantiates a prefab that is written in the test. The test ends if it is faulty.
  engine::Object& Spawn(std::string_view prefabJson, engine::Object* parent = nullptr);

  /// Owns the global state that the test makes, so that none is left for the next.
  engine::GlobalScope globals;
  TemporaryFolder files;
  LogCapture log;
  std::shared_ptr<engine::SimulatedTime> time;
  std::unique_ptr<engine::World> world;

 private:
  int spawnCount = 0;
};

}  // namespace tests
