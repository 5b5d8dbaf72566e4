#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/configuration/config.h"
#include "sdk/configuration/patching/patch_source.h"
#include "tests/support/sdk/sdk_test.h"

namespace tests {

/// A patch source that serves what the test gives it. Any thread.
class TestPatchSource : public sdk::IPatchSource {
 public:
  /// The one that was made last.
  static TestPatchSource* Latest();

  explicit TestPatchSource(int priority = 10);
  ~TestPatchSource() override;

  /// Replaces the patch, under a new GUID, by one that merges each member of the JSON object into the configuration
  /// of that id.
  void Set(std::string_view patchJson);
  void Set(sdk::Patch newPatch);

  int DefaultPatchPriority() const override { return priority; }
  std::string PatchGuid() const override;
  void Initialize() override { isInitialized = true; }
  engine::Task<sdk::Patch> ReadPatchAsync() override;
  void Deinitialize() override { isInitialized = false; }

  /// Each read waits for this task, and fails with it.
  engine::Task<> gate = engine::CompletedTask();
  bool isInitialized = false;

 private:
  int priority;
  mutable std::mutex mutex;
  sdk::Patch patch;
};

/// For a module that reads its configuration through `Configuration::Config`.
class ConfigTest : public SdkTest {
 protected:
  ConfigTest();
  ~ConfigTest() override;

  /// Creates the service, with a `TestPatchSource`, over this catalog in place of the shipped one.
  void CreateConfig(std::string_view catalogJson);
  /// Also initializes it.
  void StartConfig(std::string_view catalogJson);
  /// Applies a patch, as `TestPatchSource::Set` takes it, and waits until the handles have heard of it.
  void PatchConfig(std::string_view patchJson);
};

}  // namespace tests
