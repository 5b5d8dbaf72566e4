/*
 * Tests how configuration values travel from a JSON catalog, through patches laid over it by patch
 * sources, to the handles that code reads them from. Some tests drive the process-wide service
 * through the static `Config` calls and the base fixture's helpers, while others build a separate
 * service with their own sources or file system. In both cases a service loads its catalog first,
 * reads patches during initialization, and takes later ones when an update is requested. A handle
 * keeps its old value until it adopts the new one, and watched handles write what they adopt to a
 * shared list, so tests can check which announcements came and in what order.
 */
#include "sdk/configuration/config_service.h"
#include "sdk/configuration/serialization/config_range.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/application.h"
#include "sdk/configuration/catalog_provider.h"
#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/config_info.h"
#include "sdk/configuration/external/expandable.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "tests/support/sdk/config_test.h"

namespace sdk {
namespace {

using Configuration::Config;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using tests::TestPatchSource;

// The default of 1 lies inside the range and is what a refused value falls back to, so tests patch
// in other numbers to tell the two apart.
struct Speed {
  static constexpr std::string_view kConfigId = "speed";
  static void Describe(engine::Type<Speed>& type) { type.Field("Value", &Speed::Value).Mark(ConfigRange{0, 100}); }
  int Value = 1;
};

// Has no range and is independent of the other configuration, which lets a test show that changing
// one leaves the other unannounced.
struct Size {
  static constexpr std::string_view kConfigId = "size";
  static void Describe(engine::Type<Size>& type) { type.Field("Value", &Size::Value); }
  int Value = 1;
};

// A type of its own, because the catalog picks patch sources by registered type name and two
// sources of one type could not be listed separately.
struct OtherSource : TestPatchSource {
  using TestPatchSource::TestPatchSource;
};

class ConfigServiceTest : public tests::ConfigTest {
 protected:
  ConfigServiceTest() {
    RegisterConfig<Speed>("Tests.Speed");
    RegisterConfig<Size>("Tests.Size");
  }

  /// A handle that follows updates and notes each in `heard`, as "id=value".
  template <class T>
  std::shared_ptr<IConfigHandle<T>> Watch(IConfigService& service = *Config::Service()) {
    auto handle = FollowUpdates(service.GetHandle<T>());
    // Captures a raw pointer on purpose: a shared one, stored in the handle's own event, would
    // form a cycle and the handle would never be freed. The tests expect the new value here, so
    // the handle must have adopted the update before this callback reads it.
    handle->UpdateAvailable().Subscribe(&owner, [this, watched = handle.get()] {
      heard.push_back(fmt::format("{}={}", T::kConfigId, watched->Config()->Value));
    });
    // The caller must hold on to the result, since nothing else keeps the handle alive and a
    // dropped one records nothing.
    return handle;
  }

  /// A service apart from the process's.
  std::shared_ptr<ConfigService> MakeService(std::string_view catalog, PatchSources sources,
                                             std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Default()) {
    // The file must be written before the service loads its default catalog below.
    files.Write("Pelko/Configuration/Catalog.json", catalog);
    const auto logger = LoggerFactory::Create("Tests");
    auto service = std::make_shared<ConfigService>(logger, fileSystem, nullptr,
                                                   std::make_shared<RuntimeCatalogProvider>(logger, fileSystem),
                                                   std::move(sources), downloaderProvider);
    // After this, values from the catalog can be read without initializing; patches still need
    // `Initialize` or `UpdateCatalog`.
    service->LoadDefaultCatalog();
    return service;
  }

  engine::Tracked owner;
  std::vector<std::string> heard;
  // Shared with the services made above, so a test can look at what initialization put in it.
  std::shared_ptr<ExternalConfig::ExpandableDownloaderProvider> downloaderProvider =
      std::make_shared<ExternalConfig::ExpandableDownloaderProvider>();
};

TEST_F(ConfigServiceTest, APatchReachesAHandleWhenItsHolderAdoptsIt) {
  CreateConfig(R"({"speed": {"Value": 2}})");
  const auto handle = Config::GetHandle<Speed>();
  const auto other = Config::GetHandle<Speed>();
  const auto before = handle->Config();
  // Compares pointers, not values: before any update the two handles hold separate objects. After
  // both adopt the patch they share one.
  EXPECT_NE(before, other->Config());

  TestPatchSource::Latest()->Set(R"({"speed": {"Value": 3}})");
  Await(Config::Initialize());
  // Initialization has read the patch, but the handle merely knows of it; the value stays 2 until
  // `UpdateConfig`.
  EXPECT_FALSE(handle->IsUpToDate());
  EXPECT_EQ(handle->Config()->Value, 2);

  handle->UpdateConfig();
  other->UpdateConfig();
  EXPECT_TRUE(handle->IsUpToDate());
  EXPECT_EQ(handle->Config()->Value, 3);
  EXPECT_EQ(handle->Config(), other->Config());
  // An update swaps in another object instead of writing to the old one, so a pointer taken
  // earlier still reads 2.
  EXPECT_EQ(before->Value, 2);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ConfigServiceTest, AnnouncesOnlyConfigurationsThatChanged) {
  StartConfig(R"({"speed": {"Value": 2}, "size": {"Value": 5}})");
  const auto speed = Watch<Speed>();
  const auto size = Watch<Size>();

  // Each patch replaces the one before and is laid over the catalog's 2 and 5. The second step
  // omits size, which falls back to 5, the value it already had, so nothing is heard. The empty
  // patch takes speed from 3 to 2 and size from 6 to 5, so both are heard. An unknown id is
  // ignored.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {R"({"speed": {"Value": 3}, "size": {"Value": 5}, "unknown": {"x": 1}})", {"speed=3"}},
      {R"({"speed": {"Value": 3}})", {}},
      {R"({"speed": {"Value": 3}, "size": {"Value": 6}})", {"size=6"}},
      {"{}", {"speed=2", "size=5"}},
  };
  for (const auto& [patch, expected] : steps) {
    PatchConfig(patch);
    // Emptying the list here keeps one step's announcements out of the next.
    EXPECT_EQ(std::exchange(heard, {}), expected) << patch;
  }
}

TEST_F(ConfigServiceTest, UpdatesOnlyForANewGuidAndDropsARequestDuringAnUpdate) {
  StartConfig("{}");
  const auto speed = Watch<Speed>();
  TestPatchSource& source = *TestPatchSource::Latest();
  const engine::CompletionSource<> slowRead;
  // Holds the source's read open, so that the first update is still running when the second patch
  // arrives.
  source.gate = slowRead.GetTask();

  PatchConfig(R"({"speed": {"Value": 2}})");
  PatchConfig(R"({"speed": {"Value": 3}})");
  slowRead.TrySetResult();
  Settle();
  // The running update delivers the patch it began with. The request made meanwhile is dropped,
  // not queued, so 3 waits in the source until someone asks again.
  EXPECT_THAT(heard, ElementsAre("speed=2"));

  Config::RequestCatalogUpdate();
  Settle();
  // An empty patch under the guid already applied. Were its content looked at, speed would fall
  // back to 1 and be heard; the same guid means no change.
  source.Set(Patch{source.PatchGuid()});
  Config::RequestCatalogUpdate();
  Settle();
  EXPECT_THAT(heard, ElementsAre("speed=2", "speed=3"));
}

TEST_F(ConfigServiceTest, AFailedUpdateChangesNothingAndALaterOneWorks) {
  StartConfig("{}");
  const auto speed = Watch<Speed>();
  const engine::CompletionSource<> failure;
  // The task has failed before the source waits on it, so the update fails while reading.
  failure.TrySetFailure(std::make_exception_ptr(std::runtime_error("unreadable")));
  TestPatchSource::Latest()->gate = failure.GetTask();

  PatchConfig(R"({"speed": {"Value": 2}})");
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Error updating catalog\n")));
  // A fresh handle shows that the failed patch left nothing behind for later readers either.
  EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1);

  TestPatchSource::Latest()->gate = engine::CompletedTask();
  PatchConfig(R"({"speed": {"Value": 3}})");
  EXPECT_THAT(heard, ElementsAre("speed=3"));
}

TEST_F(ConfigServiceTest, AnnouncesAChangeToAConfigurationThatAnotherSourcePatchesToo) {
  const auto steady = std::make_shared<TestPatchSource>(1);
  const auto changing = std::make_shared<TestPatchSource>(2);
  steady->Set(R"({"speed": {"Value": 2}})");
  // The sources are passed in the reverse of their numbers. The one numbered 2 still wins over the
  // one numbered 1, so the number decides and not the position.
  const auto service = MakeService("{}", {changing, steady});
  const auto speed = Watch<Speed>(*service);
  Await(service->Initialize());

  changing->Set(R"({"speed": {"Value": 3}})");
  Await(service->UpdateCatalog());
  EXPECT_THAT(heard, ElementsAre("speed=2", "speed=3"));

  // Two sources now offer the same guid, which makes the whole update throw; the value of 3 from
  // the last good update stays.
  changing->Set(Patch{steady->PatchGuid()});
  EXPECT_THROW(Await(service->UpdateCatalog()), PatchException);
  EXPECT_EQ(service->GetConfig<Speed>()->Value, 3);
}

TEST_F(ConfigServiceTest, TheCatalogChoosesAndOrdersTheSources) {
  struct UnlistedSource : TestPatchSource {};
  engine::RegisterType<OtherSource, IPatchSource>("Tests.OtherSource");
  // The numbers would let 99 win, but the catalog's list overrides them: the source listed last is
  // applied last, so speed ends at 2.
  const auto listedLast = std::make_shared<TestPatchSource>(0);
  const auto listedFirst = std::make_shared<OtherSource>(99);
  const auto unlisted = std::make_shared<UnlistedSource>();
  listedLast->Set(R"({"speed": {"Value": 2}})");
  listedFirst->Set(R"({"speed": {"Value": 3}})");
  unlisted->Set(R"({"size": {"Value": 4}})");

  // "Gone" matches no source and is passed over without stopping the others.
  const auto service = MakeService(R"({"sdk-config-patching": {"UseAllPatchSources": false,
      "IncludedPatchSources": ["Tests.OtherSource", "Gone", "Tests.TestPatchSource"]}})",
                                   {listedLast, listedFirst, unlisted});
  Await(service->Initialize());
  EXPECT_EQ(service->GetConfig<Speed>()->Value, 2);
  EXPECT_EQ(service->GetConfig<Size>()->Value, 1);
  EXPECT_TRUE(listedFirst->isInitialized);
  // A source left out of the list is not even initialized, so its size of 4 never appears.
  EXPECT_FALSE(unlisted->isInitialized);
}

TEST_F(ConfigServiceTest, AMissingOrFaultyCatalogGivesDefaultsAndCanStillBePatched) {
  // Ids are matched by case, so "SPEED" does not set speed. Whatever the catalog's fault, the
  // patch that follows must still apply.
  for (const char* catalog : {"", R"({"speed": [2]})", R"({"SPEED": {"Value": 2}})", "{oops"}) {
    StartConfig(catalog);
    EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1) << catalog;
    PatchConfig(R"({"size": {"Value": 4}})");
    EXPECT_EQ(Config::GetHandle<Size>()->Config()->Value, 4) << catalog;
    // Ends this round's service so that the next round starts from its own catalog.
    Config::Deinitialize();
  }
  // Four rounds leave a single error, so most of these catalogs fall back to defaults without
  // logging one.
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Failed to load the configuration catalog.")));

  // Hides the catalog that `MakeService` has just written, so the service finds none; that is a
  // warning, not an error.
  struct NoFiles : DefaultFileSystem {
    bool FileExists(std::string_view, TargetDirectory) override { return false; }
  };
  EXPECT_EQ(MakeService("{}", {}, std::make_shared<NoFiles>())->GetConfig<Speed>()->Value, 1);
  EXPECT_THAT(log.Warnings(), ElementsAre("ConfigCatalog.json not found."));
}

TEST_F(ConfigServiceTest, LivesFromCreateUntilTheAppQuits) {
  struct Unregistered {};
  int initializations = 0;
  // Subscribing works before any service exists. The second handler throws, which must be logged
  // without failing initialization.
  Config::Initialized().Subscribe(&owner, [&] { ++initializations; });
  Config::Initialized().Subscribe(&owner, [] { throw std::runtime_error("handler"); });
  EXPECT_THROW(Config::GetHandle<Speed>(), ConfigNotInitializedException);

  CreateConfig("{}");
  EXPECT_THROW(Config::GetHandle<Unregistered>(), InvalidConfigTypeException);
  engine::RegisterType<Unregistered>("Test.Unregistered");
  EXPECT_TRUE(Configuration::ConfigInfo::IsValidConfigType(engine::TypeOf<Speed>()));
  EXPECT_FALSE(Configuration::ConfigInfo::IsValidConfigType(engine::TypeOf<Unregistered>()))
      << "A described type that is not a configuration";
  // Before initialization a patch is not applied, so the value remains the default.
  PatchConfig(R"({"speed": {"Value": 2}})");
  EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1);

  const engine::Task<> first = Config::Initialize();
  // The repeated call returns a task that has already succeeded, and does not raise the event a
  // second time.
  EXPECT_TRUE(Config::Initialize().Succeeded());
  Await(first);
  EXPECT_EQ(initializations, 1);
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Exception while invoking Config.Initialized")));

  // Holding the service keeps its destructor from running, so the checks below show that quitting
  // itself clears the pointer and shuts the source down.
  const auto service = Config::Service();
  engine::Application::Quit();
  EXPECT_EQ(Config::Service(), nullptr);
  EXPECT_FALSE(TestPatchSource::Latest()->isInitialized);
}

TEST_F(ConfigServiceTest, NeitherTheServiceNorFollowingUpdatesKeepsAHandleAlive) {
  StartConfig("{}");
  // The last strong reference dies at the end of this statement, so the weak one expires unless
  // the service, the following or the subscription holds the handle.
  const std::weak_ptr<IConfigHandle<Speed>> dropped = Watch<Speed>();
  EXPECT_TRUE(dropped.expired());
  PatchConfig(R"({"speed": {"Value": 2}})");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ConfigServiceTest, AFailingSubscriberOrAWrongObjectAffectsOnlyItsHandle) {
  StartConfig("{}");
  const auto healthy = Watch<Speed>();
  const auto faulty = Config::GetHandle<Speed>();
  faulty->UpdateAvailable().Subscribe(&owner, [] { throw std::runtime_error("subscriber"); });
  // Subscribed after the throwing one, so it is not reached: an exception ends the notification of
  // that handle but not of others.
  faulty->UpdateAvailable().Subscribe(&owner, [&] { heard.push_back("skipped"); });
  PatchConfig(R"({"speed": {"Value": 2}})");
  EXPECT_THAT(heard, ElementsAre("speed=2"));
  EXPECT_FALSE(faulty->IsUpToDate());
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("subscriber")));

  ConfigHandle<Speed> handle(std::make_shared<Speed>());
  // An object of the wrong type is refused with a warning, and the handle does not count it as a
  // pending update.
  handle.NotifyConfigChange(std::make_shared<Size>());
  EXPECT_TRUE(handle.IsUpToDate());
  EXPECT_THAT(log.Warnings(), ElementsAre(StartsWith("Failed to notify config change.\n")));
}

TEST_F(ConfigServiceTest, AHandleTakenOnAnotherThreadNeverMissesAnUpdate) {
  StartConfig("{}");
  // Starts above the default of 1 so that every round changes the value while 50 handles are being
  // taken. A handle may be created before, during or after the update, and must reach the new
  // value in each case.
  for (int value = 2; value < 30; ++value) {
    std::vector<std::shared_ptr<IConfigHandle<Speed>>> handles;
    std::thread taker([&] {
      for (int i = 0; i < 50; ++i) handles.push_back(Config::GetHandle<Speed>());
    });
    PatchConfig(fmt::format(R"({{"speed": {{"Value": {}}}}})", value));
    // Must come before the loop below, because the other thread fills the vector without a lock.
    taker.join();
    for (const auto& handle : handles) {
      handle->UpdateConfig();
      ASSERT_EQ(handle->Config()->Value, value);
    }
  }
}

TEST_F(ConfigServiceTest, AValueOutOfRangeIsWarnedOfOnceForAllItsHandles) {
  StartConfig(R"({"speed": {"Value": 2}})");
  PatchConfig(R"({"speed": {"Value": -7}})");
  // The fallback is the type's default of 1, not the catalog's 2. Three handles are taken, yet the
  // value is warned of once.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1);
  PatchConfig(R"({"speed": {"Value": 101}})");
  EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1);
  // A value of the wrong JSON type is told the same way, naming the member and the type expected.
  PatchConfig(R"({"speed": {"Value": "fast"}})");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Config::GetHandle<Speed>()->Config()->Value, 1);
  EXPECT_THAT(log.Warnings(),
              ElementsAre(R"(Configuration "speed": Value is -7, outside 0 to 100; it keeps its default, 1.)",
                          R"(Configuration "speed": Value is 101, outside 0 to 100; it keeps its default, 1.)",
                          R"(Configuration "speed": Value: expected a whole number in range, not this string; it )"
                          "keeps its default."));
}

TEST_F(ConfigServiceTest, PreparesTheExternalCacheWithItsDefaultRetentionForAnOverflowingOne) {
  const auto cache = std::filesystem::path(ApplicationInfo::PersistentDataPath()) / "pk-extern-config-cache";
  const auto store = [&](std::string name, std::string_view text) {
    IFileSystem::Default()->WriteTextFile((cache / "content" / name).string(), TargetDirectory::None, text);
  };
  // The files must be in place before initialization, which does the cleaning. "stray" has no
  // metadata beside it, while "old" has some that marks it as last read in 1990.
  store("stray", "x");
  store("old", "x");
  store("old.meta", R"({"LastReadUtc": "1990-01-01T00:00:00Z", "LastReadSessionNumber": -100})");
  const auto source = std::make_shared<TestPatchSource>();
  // The largest 32-bit signed integer. Taken literally, this many days would keep "old" for good;
  // it is refused with a warning and the default retention removes the file.
  source->Set(R"({"sdk-config-expandable": {"ExternCacheRetentionDays": 2147483647}})");

  Await(MakeService("{}", {source})->Initialize());
  EXPECT_NE(downloaderProvider->Value(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(cache / "content/stray"));
  EXPECT_FALSE(std::filesystem::exists(cache / "content/old"));
  EXPECT_THAT(log.Warnings(), Contains(HasSubstr("\"sdk-config-expandable\": ExternCacheRetentionDays is 2147483647")));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ConfigServiceTest, FinishesInitializingWhenTheExternalCacheFails) {
  // Fails just the listing of files, so the catalog still loads and the error arises while the
  // cache is prepared.
  struct UnlistableFiles : DefaultFileSystem {
    std::vector<FileInfo> EnumerateFileInfos(std::string_view, TargetDirectory, const FileSearchOptions&) override {
      throw std::runtime_error("disk");
    }
  };
  const auto service = MakeService("{}", {}, std::make_shared<UnlistableFiles>());
  // Must be subscribed before `Initialize`, and shows that the event is still raised after the
  // cache error has been logged.
  service->Initialized.Subscribe(&owner, [&] { heard.push_back("initialized"); });
  Await(service->Initialize());
  EXPECT_THAT(heard, ElementsAre("initialized"));
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Failed to prepare the external configuration cache.")));
}

}  // namespace
}  // namespace sdk
