/*
 * Checks how a device profile is parsed from JSON and how the desktop platform built from it
 * behaves: preferences, identity, journal, network, disk faults and the browser. The fixture keeps
 * one temporary folder across launches, so a second Launch acts as a restart of the app on the
 * same data. Tests reach the services through the global getters, which need a Launch first, and
 * then look at the files that were left in the folder. Delays and fault periods are passed by
 * moving the test's clock.
 */
#include <sys/wait.h>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "engine/data/stored_files.h"
#include "platform/browser.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/network.h"
#include "platform/player_files.h"
#include "platform/preferences.h"
#include "tests/support/engine/engine_test.h"

namespace platform::desktop {
namespace {

using testing::HasSubstr;

// Each member is given a value that differs from its default where the default matters: 250
// against 170 for the banner, and a region that requires consent against one that does not. The
// region is accepted in lower case, and the slash at the end of an endpoint is dropped, so that
// paths can be appended.
TEST(DeviceProfile, ReadsEveryMember) {
  const engine::GlobalScope globals;
  std::string error;
  const auto profile = DeviceProfile::Parse(R"({"region": "ch", "model": "P", "online": false,
      "trackingEnabled": false, "developmentBuild": true, "consent": "error", "ads": "no-fill", "store": "cancel",
      "bannerHeight": 250, "journal": true, "endpoints": {"liveOps": "http://127.0.0.1:80/", "logs": "https://logs.example"}})",
                                            error);
  ASSERT_TRUE(profile) << error;
  EXPECT_TRUE(profile->RegionRequiresConsent());
  EXPECT_FALSE(DeviceProfile().RegionRequiresConsent());
  EXPECT_EQ(profile->model, "P");
  EXPECT_TRUE(!profile->online && !profile->trackingEnabled && profile->developmentBuild && profile->journal);
  EXPECT_EQ(profile->consent, ConsentBehaviour::kError);
  EXPECT_EQ(profile->ads, AdBehaviour::kNoFill);
  EXPECT_EQ(profile->bannerHeight, 250);
  EXPECT_EQ(DeviceProfile().bannerHeight, 170);
  EXPECT_EQ(profile->store, StoreBehaviour::kCancel);
  EXPECT_EQ(profile->endpoints.liveOps, "http://127.0.0.1:80");
  EXPECT_TRUE(Endpoints::IsSet(profile->endpoints.logs));
  // An endpoint that was not named counts as unset even after a path has been appended to it.
  EXPECT_FALSE(Endpoints::IsSet(profile->endpoints.analytics + "/v1"));
}

TEST(DeviceProfile, SaysInOneLineWhatIsWrong) {
  const engine::GlobalScope globals;
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "object"},
      {"{", "line 1"},
      {R"({"onl\nine": true})", "not a known member"},
      {R"({"online": "yes"})", "true or false"},
      {R"({"ads": "never"})", "no-fill"},
      {R"({"region": "USA"})", "two letters"},
      {R"({"bannerHeight": 0})", "canvas units"},
      {R"({"bannerHeight": "tall"})", "canvas units"},
      {R"({"bannerHeight": 2000})", "canvas units"},
      {R"({"endpoints": {"cdn": "https://a"}})", "endpoints.cdn"},
      {R"({"endpoints": {"logs": "http://logs.example"}})", "loopback"},
      {R"({"endpoints": {"logs": "http://127.0.0.1.example"}})", "loopback"},
      {R"({"endpoints": {"logs": "http://localhost:1@far.example"}})", "loopback"},
      {R"({"disk": {"after": 1}})", "\"fault\""},
      {R"({"disk": {"fault": "slow"}})", "read-only"},
      {R"({"disk": {"fault": "full", "for": -1}})", "disk.for"},
      {R"({"disk": {"fault": "full", "room": 1.5}})", "bytes"},
      {R"({"disk": {"fault": "operation"}})", "\"operation\""},
      {R"({"disk": {"fault": "operation", "operation": 0}})", "disk.operation"},
      {R"({"disk": {"fault": "operation", "operation": 3, "then": "stop"}})", "go-on, die"},
  };
  for (const auto& [json, expected] : cases) {
    std::string error;
    EXPECT_FALSE(DeviceProfile::Parse(json, error)) << json;
    EXPECT_THAT(error, testing::AllOf(HasSubstr(expected), testing::Not(HasSubstr("\n"))));
  }
}

// The local backend's profile comes first and the user's after it, so the user's members and endpoints win.
TEST(DeviceProfile, ALaterProfileChangesOnlyWhatItNames) {
  const engine::GlobalScope globals;
  std::string error;
  const auto served = DeviceProfile::Parse(
      R"({"region": "FR", "endpoints": {"liveOps": "http://127.0.0.1:7", "logs": "http://127.0.0.1:7"}})", error);
  ASSERT_TRUE(served) << error;
  // The third argument is the profile to start from; members that the text does not name keep the
  // values they have there. This goes for the endpoints one by one too: liveOps stays while logs
  // changes.
  const auto own =
      DeviceProfile::Parse(R"({"online": false, "endpoints": {"logs": "https://logs.example"}})", error, *served);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->region, "FR");
  EXPECT_FALSE(own->online);
  EXPECT_EQ(own->endpoints.liveOps, "http://127.0.0.1:7");
  EXPECT_EQ(own->endpoints.logs, "https://logs.example");
}

class DesktopDevice : public tests::EngineTest {
 protected:
  // The old platform is destroyed before the new one is made. A plain assignment would construct
  // the new one first, and for a moment two platforms would work on the same folder.
  void Launch(DeviceProfile profile = {}, std::string browser = {}) {
    desktop.reset();
    desktop = std::make_unique<DesktopPlatform>(folder.Path(), std::move(profile), std::move(browser));
  }
  // A missing file reads as an empty text, so a comparison with "" means absent or empty.
  std::string File(const char* name) const { return engine::ReadFile(folder.Path() / name).value_or(""); }

  // Declared before the platform and therefore destroyed after it, so the folder still exists
  // while the platform shuts down.
  tests::TemporaryFolder folder;
  std::unique_ptr<DesktopPlatform> desktop;
};

// Nothing is flushed here, so the values must reach the disk when Launch destroys the first
// platform. An empty string is a stored value and does not give the fallback. The float 2 stays a
// float after the relaunch, so GetInt returns its fallback 7.
TEST_F(DesktopDevice, PreferencesAndIdentitySurviveARelaunch) {
  Launch();
  const std::string identifier = GetDevice().Facts().uniqueIdentifier;
  GetPreferences().SetString("name", "");
  GetPreferences().SetInt("count", -3);
  GetPreferences().SetFloat("volume", 0.1f);
  GetPreferences().SetFloat("whole", 2);
  GetPreferences().SetInt("gone", 1);
  GetPreferences().DeleteKey("gone");

  Launch();
  EXPECT_EQ(GetDevice().Facts().uniqueIdentifier, identifier);
  EXPECT_EQ(GetPreferences().GetString("name", "fallback"), "");
  EXPECT_EQ(GetPreferences().GetInt("count"), -3);
  EXPECT_EQ(GetPreferences().GetFloat("volume"), 0.1f);
  EXPECT_EQ(GetPreferences().GetInt("whole", 7), 7);
  EXPECT_EQ(GetPreferences().GetString("count", "fallback"), "fallback");
  EXPECT_FALSE(GetPreferences().HasKey("gone"));
}

// A stored identifier is trimmed and kept if it is one short word of plain characters, in the
// older form as well. Anything else, such as 65 letters or text with a space, is replaced by 32
// hexadecimal digits, and the new identifier is written back.
TEST_F(DesktopDevice, AStoredIdentifierIsTakenOnlyInTheFormOfOne) {
  const struct {
    std::string stored;
    bool taken;
  } cases[] = {{"d3f72eb90a8545faaa2944f70d484009\n", true},
               {"legacy-ID_7", true},
               {"", false},
               {" \n", false},
               {"\xFF\x01", false},
               {"two words", false},
               {"{\"id\": 1}", false},
               {std::string(65, 'a'), false}};
  for (const auto& [stored, taken] : cases) {
    // The platform goes before its folder is emptied, so that its shutdown cannot leave files
    // behind for the next case.
    desktop.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    // The empty case stands for a first start, with no file at all.
    if (!stored.empty()) {
      ASSERT_TRUE(engine::ReplaceFile(folder.Path() / "device-id", stored));
    }
    Launch();
    const std::string identifier = GetDevice().Facts().uniqueIdentifier;
    if (taken) {
      EXPECT_EQ(identifier, engine::Trim(stored));
      continue;
    }
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}")) << stored;
    EXPECT_EQ(File("device-id"), identifier);
    // What was there is kept, unless it held nothing but blanks.
    EXPECT_EQ(File("device-id.unreadable-1"), engine::IsBlank(stored) ? "" : stored);
  }
}

TEST_F(DesktopDevice, PreferencesAreCommittedWithinASecondAndAfterPauseHandlers) {
  Launch();
  // What the app does at the end of each frame.
  const auto frame = [] {
    // The commit hands work to the tasks, so the file can be looked at only once they are idle.
    GetPlayerFiles().CommitChanges();
    engine::Tasks::WaitUntilIdle();
  };
  GetPreferences().SetInt("early", 1);
  frame();
  RunSeconds(0.5);
  GetPreferences().SetInt("early", 2);
  frame();
  EXPECT_EQ(File("preferences.json"), "");
  // The second is counted from the first change, not the latest: 0.5 + 0.6 = 1.1 seconds have
  // passed since then, though only 0.6 since the second change. The one write holds the newer
  // value.
  RunSeconds(0.6);
  frame();
  EXPECT_THAT(File("preferences.json"), HasSubstr("\"early\": 2"));

  const engine::Tracked owner;
  // The handler changes a preference during the pause itself. The file must hold it as soon as
  // SetPaused returns, with no frame in between, so the commit has to come after the handlers.
  engine::Application::OnPause().Subscribe(&owner, [] { GetPreferences().SetInt("late", 1); });
  engine::Application::SetPaused(true);
  EXPECT_THAT(File("preferences.json"), HasSubstr("late"));
  engine::Application::SetPaused(false);
}

TEST_F(DesktopDevice, DamagedPreferencesAreSetAsideAndAFailedFlushIsRepeated) {
  folder.Write("preferences.json", "{\"half");
  Launch();
  EXPECT_EQ(File("preferences.json.damaged"), "{\"half");

  // A full disk in the place of the temporary, which cannot be kept aside since a hundred are kept already.
  std::filesystem::create_symlink("/dev/full", folder.Path() / "preferences.json.tmp");
  for (int n = 1; n <= 100; ++n) folder.Write(fmt::format("preferences.json.tmp.unreadable-{}", n), "");
  GetPreferences().SetInt("kept", 1);
  GetPreferences().Flush();
  EXPECT_EQ(log.Errors().size(), 1u);
  std::filesystem::remove(folder.Path() / "preferences.json.tmp");
  // No value is set between the two flushes. The second one writes only because the failed one
  // left the change pending.
  GetPreferences().Flush();
  EXPECT_THAT(File("preferences.json"), HasSubstr("kept"));
}

TEST_F(DesktopDevice, TheProfileSetsTheNetworkAndTheJournal) {
  Launch();
  GetHaptics().PlayLightPulse();
  EXPECT_EQ(File("platform-calls.jsonl"), "");

  // A relaunch with another profile: the network starts unreachable but can still be switched on
  // while running.
  Launch({.online = false, .journal = true});
  EXPECT_FALSE(GetNetwork().IsReachable());
  desktop->SetOnline(true);
  EXPECT_TRUE(GetNetwork().IsReachable());
  GetHaptics().PlayLightPulse();
  EXPECT_THAT(File("platform-calls.jsonl"),
              testing::EndsWith("{\"service\":\"haptics\",\"call\":\"PlayLightPulse\",\"args\":{}}\n"));
}

TEST_F(DesktopDevice, TheProfileMakesTheDataFolderFullOrReadOnlyForAWhile) {
  std::string error;
  // The disk is full from second 1 to second 3, and 4 bytes of each write still fit.
  const auto full = DeviceProfile::Parse(R"({"disk": {"fault": "full", "after": 1, "for": 2, "room": 4}})", error);
  ASSERT_TRUE(full) << error;
  Launch(*full);
  const std::filesystem::path file = folder.Path() / "file";
  std::error_code refusal;
  EXPECT_TRUE(engine::AppendToFile(file, "before"));
  // At 1.5 seconds "during" is cut to "duri" and reported as failed, while the three bytes of
  // "-in" fit. If the room were shared between writes, the second would fail as well.
  time->Advance(1.5);
  EXPECT_FALSE(engine::AppendToFile(file, "during", &refusal));
  EXPECT_EQ(refusal, std::errc::no_space_on_device);
  EXPECT_TRUE(engine::AppendToFile(file, "-in"));
  // Each write gets as far as the room.
  EXPECT_EQ(File("file"), "beforeduri-in");
  // Now at 3.0 seconds, the fault is over.
  time->Advance(1.5);
  EXPECT_TRUE(engine::ReplaceFile(file, "after"));

  // Without "after" the fault begins at once. Reading goes on working while writes are refused.
  Launch(*DeviceProfile::Parse(R"({"disk": {"fault": "read-only", "for": 1}})", error));
  EXPECT_FALSE(engine::ReplaceFile(file, "during", &refusal));
  EXPECT_EQ(refusal, std::errc::read_only_file_system);
  EXPECT_EQ(File("file"), "after");
  EXPECT_TRUE(engine::ReadFile(file));
}

// One operation a while after the start fails, and the app goes on: the file that it replaced is old or new.
TEST_F(DesktopDevice, TheProfileFailsOneFileOperation) {
  // The count runs on from whatever was done before, so the failing operation is placed relative
  // to it. The 200 leave enough for the launch and the first write to succeed.
  const std::uint64_t fault = engine::DiskSpell::Counted().operations + 200;
  std::string error;
  const auto profile = DeviceProfile::Parse(
      fmt::format(R"({{"disk": {{"fault": "operation", "operation": {}, "then": "go-on"}}}})", fault), error);
  ASSERT_TRUE(profile) << error;
  Launch(*profile);
  const std::filesystem::path file = folder.Path() / "file";
  ASSERT_TRUE(engine::ReplaceFile(file, "old"));
  int failures = 0;
  // Replaces the file until the count reaches the chosen operation. After each round the file must
  // be whole, never a part of either text, and exactly one round may fail.
  while (engine::DiskSpell::Counted().operations < fault) {
    std::error_code refusal;
    if (!engine::ReplaceFile(file, "new", &refusal)) {
      EXPECT_EQ(refusal, std::errc::io_error);
      ++failures;
    }
    ASSERT_THAT(File("file"), testing::AnyOf("old", "new"));
  }
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(engine::ReplaceFile(file, "newer"));
  EXPECT_EQ(File("file"), "newer");
}

TEST_F(DesktopDevice, OnlyWebAddressesAreOpenedAndNoShellSeesThem) {
  const std::filesystem::path browser = folder.Path() / "browser";
  folder.Write("browser", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.log\"\n");
  // The script needs the right to execute, which a plainly written file does not have.
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  Launch({}, browser);

  // Refused are other schemes, a text that a browser would take for an option, an address with a
  // line break, and an empty one.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "https://a\nb", ""}) {
    EXPECT_FALSE(GetBrowser().OpenUrl(url)) << url;
  }
  // A shell would expand $(id) and end the command at the semicolon; the log must show the address
  // unchanged as one argument. The browser runs as a child process, and wait blocks until it has
  // exited and the log is complete.
  ASSERT_TRUE(GetBrowser().OpenUrl("https://a.example/$(id); x"));
  ::wait(nullptr);
  EXPECT_EQ(File("browser.log"), "https://a.example/$(id); x|");
}

}  // namespace
}  // namespace platform::desktop
