/*
 * Runs the SDK's configuration in tests on a catalog written by the test and a patch source whose
 * content can be replaced at any time. The catalog file is written before Config is created from
 * it. The newest source is found through a global pointer that sources set and clear themselves,
 * and PatchConfig changes the patch there, asks for an update and lets it settle.
 */
#include "tests/support/sdk/config_test.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "sdk/configuration/module.h"
#include "sdk/configuration/patching/merge_patch_operation.h"

namespace tests {
namespace {

using sdk::Configuration::Config;

/// The test's latest source that is still alive.
struct LatestSource {
  std::atomic<TestPatchSource*> source = nullptr;
};

std::atomic<TestPatchSource*>& Newest() { return engine::Global<LatestSource>().source; }

}  // namespace

TestPatchSource* TestPatchSource::Latest() { return Newest(); }

TestPatchSource::TestPatchSource(int priority) : priority(priority), patch{engine::NewGuid()} { Newest() = this; }

TestPatchSource::~TestPatchSource() {
  // A source can outlive the scope that holds the global pointer, and then there is nothing to
  // clear.
  if (!engine::GlobalScope::Exists()) return;
  TestPatchSource* self = this;
  // Clears the pointer only if it still names this source, so a newer one stays. A failed exchange
  // overwrites `self`, hence the local copy.
  Newest().compare_exchange_strong(self, nullptr);
}

void TestPatchSource::Set(std::string_view patchJson) {
  sdk::Patch merges{engine::NewGuid()};
  const engine::Json values = engine::Json::parse(patchJson);
  for (const auto& [id, value] : values.items()) {
    // Each top-level key is a configuration id, and the empty path merges its value at the root.
    merges.Operations.push_back(std::make_shared<sdk::MergePatchOperation>(id, sdk::PropertyPath(), value));
  }
  Set(std::move(merges));
}

void TestPatchSource::Set(sdk::Patch newPatch) {
  const std::lock_guard lock(mutex);
  patch = std::move(newPatch);
}

std::string TestPatchSource::PatchGuid() const {
  const std::lock_guard lock(mutex);
  return patch.Guid;
}

engine::Task<sdk::Patch> TestPatchSource::ReadPatchAsync() {
  std::unique_lock lock(mutex);
  const sdk::Patch current = patch;
  // The lock is released before the wait, so Set can run meanwhile. The read still returns the
  // patch as it was when it began.
  lock.unlock();
  co_await gate;
  co_return current;
}

ConfigTest::ConfigTest() {
  sdk::RegisterConfigurationTypes();
  engine::RegisterType<TestPatchSource, sdk::IPatchSource>("Tests.TestPatchSource");
}

ConfigTest::~ConfigTest() { Config::Deinitialize(); }

void ConfigTest::CreateConfig(std::string_view catalogJson) {
  files.Write("Pelko/Configuration/Catalog.json", catalogJson);
  Config::Create();
}

void ConfigTest::StartConfig(std::string_view catalogJson) {
  CreateConfig(catalogJson);
  Await(Config::Initialize());
}

void ConfigTest::PatchConfig(std::string_view patchJson) {
  // Needs a living source, as Latest is null without one.
  TestPatchSource::Latest()->Set(patchJson);
  Config::RequestCatalogUpdate();
  Settle();
}

}  // namespace tests
