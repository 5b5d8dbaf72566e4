// The SDK's services in the real app, against the local backend and the stand-ins.

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/scene/scene.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/balancing/dvr.h"
#include "sdk/analytics/delivery/event_batching_config.h"
#include "sdk/configuration/config.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/liveops/config_group.h"
#include "sdk/services/events/design_event.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

using engine::Json;
using game::DVR;
using sdk::PelkoKorvel;
using testing::AllOf;
using testing::HasSubstr;

// Helpers for what the backend serves, what was uploaded to it, and what the app stored and called
// on the platform. Several tests let Launch play a whole launch from its commands, then call Start
// for the session whose state they read directly.
class ServicesTest : public tests::GameTest {
 protected:
  /// The served device with some more members.
  std::string Device(const Json& members = Json::object()) const {
    // A member given here replaces the served device's member of the same name as a whole; the
    // others stay.
    Json device = *engine::ParseJson(ServedDevice());
    device.update(members);
    return device.dump();
  }

  // Names "probe" as the event that makes the app fetch again. Each call states the settings anew,
  // so leaving out the fault ends one that an earlier call asked for.
  void ServeVariables(const Json& general, std::string_view fault = "") {
    Json settings = {{"groups", {{"general", general}}}, {"refreshEvents", {"probe"}}};
    if (!fault.empty()) settings["fault"] = fault;
    Serve(settings.dump());
  }

  // The name must be the one in the served refresh events, or nothing is fetched again.
  static void TrackRefreshEvent() { sdk::AnalyticsEventTracker::TrackEvent(sdk::DesignEvent("probe")); }

  int UploadsOf(std::string_view text) const {
    const std::string uploads = Uploads("analytics.jsonl");
    int count = 0;
    // Counts places in the text, not events: an event that contains the text twice counts as two.
    for (auto at = uploads.find(text); at != std::string::npos; at = uploads.find(text, at + 1)) ++count;
    return count;
  }

  /// The journal's calls as "Call {arguments}".
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    // The journal must exist, since value() throws without it. Lines that are not JSON, such as an
    // empty one at the end, are passed over below.
    for (const std::string& line :
         engine::Split(engine::ReadFile(data.Path() / "platform-calls.jsonl").value(), '\n')) {
      const std::optional<Json> call = engine::ParseJson(line);
      if (call) calls.push_back(fmt::format("{} {}", call->value("call", ""), call->value("args", Json()).dump()));
    }
    return calls;
  }

  std::string LastCall(const std::string& name) const {
    std::string last;
    for (const std::string& call : Calls()) {
      // The space after the name keeps a longer name with the same beginning from matching. A
      // later call replaces an earlier one, and with no call at all the result is empty.
      if (call.starts_with(name + " ")) last = call;
    }
    return last;
  }

  /// Rewrites every stored file but the save.
  void Damage(const std::function<std::string(const std::string&)>& change) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
      // The save is spared so that the next start still has its game and only the services meet
      // damaged files.
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with("Save")) continue;
      data.Write(entry.path().lexically_relative(data.Path()).string(), change(*engine::ReadFile(entry.path())));
    }
  }
};

TEST_F(ServicesTest, OfflineTheBootWaitsAndCompletesWithTheNetwork) {
  AllowErrors();  // The consent platform reports that it is offline.
  Serve();
  options.app.device.online = false;
  StartInMenu();
  // Thirty seconds without a network must not complete the boot; six seconds with one must, in the
  // same session and without a restart.
  Do("wait 30\nexpect sdkInitialized == false\nonline on\nwait 6\nexpect sdkInitialized == true");
}

TEST_F(ServicesTest, EventsOfAnOfflineLaunchArriveAfterALaterOnlineStart) {
  Serve();
  WriteSave();
  Launch("wait 15\nonline off\ntap Play\nwait 10\npause\nresume\nquit", Device());
  // Shows that the first launch sent none of them, so that those counted after the second launch
  // must have been stored in between.
  EXPECT_EQ(UploadsOf("progression"), 0);
  Launch("wait 15\nquit", Device());
  EXPECT_GT(UploadsOf("progression"), 0);
}

TEST_F(ServicesTest, TheGamesEventsReachTheBackend) {
  Serve();
  StartInMenu();
  Do("wait 5\ntap Play\nwait 40");
  PelkoKorvel::Bridge().TrackDesignEvent("Probe:Sent", 1);
  Do("wait 5");
  EXPECT_THAT(Uploads("analytics.jsonl"), AllOf(HasSubstr("Miscellaneous:DailySessions:0"), HasSubstr("progression")));
  // Exactly one: the event was neither lost nor sent twice.
  EXPECT_EQ(UploadsOf("Probe:Sent"), 1);
}

using Damager = std::string (*)(const std::string&);
class DamagedFilesTest : public ServicesTest, public testing::WithParamInterface<Damager> {};

TEST_P(DamagedFilesTest, NeverStopTheBoot) {
  AllowErrors();
  ServeVariables({{"THEME_FIRST_WORLD", 2}});
  WriteSave();
  // Accepts the consent, takes the served values and then plays without a network, so that the
  // services have things of several kinds to store before the files are damaged.
  Launch("wait 15\nonline off\ntap Play\nwait 10\nquit", Device({{"region", "FR"}, {"consent", "accept"}}));
  Damage(GetParam());
  Start();
  Do("wait 6\nexpect sdkInitialized == true");
  // Completing the boot is not enough: the served value must be in force again as well.
  EXPECT_EQ(DVR::THEME_FIRST_WORLD(), 2);
}

// The unary plus turns each lambda into a plain function pointer, which is what Damager is. The
// four cases are an empty file, a file cut in half, bytes that are no JSON, and valid JSON of a
// shape that nobody expects.
INSTANTIATE_TEST_SUITE_P(Stored, DamagedFilesTest,
                         testing::Values(
                             +[](const std::string&) { return std::string(); },
                             +[](const std::string& text) { return text.substr(0, text.size() / 2); },
                             +[](const std::string&) { return std::string("\xFF\x01[{garbage"); },
                             +[](const std::string&) { return std::string("[null, 1]"); }));

TEST_F(ServicesTest, ServedVariablesStillChangeTheGameAtALaterOfflineStart) {
  AllowErrors();
  std::string worlds(engine::Trim(engine::ReadFile(tests::SourceFolder() / "data/balancing/worlds.csv").value()));
  // The table travels as one line, with spaces for its line breaks. The changed duration tells it
  // from the shipped table: 17 can come from the served text alone.
  worlds = engine::ReplaceAll(engine::ReplaceAll(worlds, "\n", " "), "WaveDuration,30", "WaveDuration,17");
  ServeVariables({{"BALANCING_WORLDS", worlds}, {"RV_BETTER_STARTING_BOX", true}});
  WriteSave([](game::SaveContainer& save) {
    save.progression.tickets = 1;
    save.progression.worldAttemptsDictionary.SetAttempt(0, 3);
  });
  Launch("wait 10\nquit", Device());

  // Without a network, the values have to come from what the first launch stored. One is then
  // checked in the balancing data, the other by the offer that it switches on.
  options.app.device.online = false;
  Start();
  EXPECT_EQ(game::BalancingLoader::Instance()->chapters[0].waveDuration, 17);
  Do("tap Play");
  EXPECT_TRUE(Session().RunUntil([this] { return Shows("Head start"); }, 20));
}

// A text longer than any variable may hold is left out of the answer as it arrives: neither used, nor cached, nor
// quoted whole, while the other values of the answer are taken.
TEST_F(ServicesTest, ATextTooLongForAnyVariableIsLeftOutOfTheAnswerAndItsCache) {
  const std::string table(engine::Trim(engine::ReadFile(tests::SourceFolder() / "data/balancing/worlds.csv").value()));
  std::string longTable;
  // Whole copies of a valid table are joined until the text passes the limit, so its length is
  // what rules it out.
  while (longTable.size() <= sdk::liveops::kLongestVariableText)
    longTable += engine::ReplaceAll(table, "\n", " ") + " ";
  ServeVariables({{"BALANCING_WORLDS", longTable}, {"THEME_FIRST_WORLD", 1}});
  StartInMenu();
  Do("wait 8");
  EXPECT_EQ(DVR::THEME_FIRST_WORLD(), 1);
  EXPECT_EQ(game::BalancingLoader::Instance()->chapters[3].enemiesHealth[0], 90) << "the shipped table stands";
  const std::string warning = fmt::format("The remote value BALANCING_WORLDS is a text of {} bytes", longTable.size());
  EXPECT_EQ(std::ranges::count_if(log.Warnings(), [&](const std::string& line) { return line.starts_with(warning); }),
            1);
  // The bound keeps each warning, whichever it is, from quoting the text at length.
  for (const std::string& line : log.Warnings()) EXPECT_LT(line.size(), 1000u);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (entry.is_regular_file()) {
      // Half the length as the bound also catches a file that holds a large part of the text, not
      // just a full copy.
      EXPECT_LT(entry.file_size(), longTable.size() / 2) << entry.path();
    }
  }
}

TEST_F(ServicesTest, ARefreshEventBringsNewValuesAndPatchesTheSdk) {
  ServeVariables({{"THEME_FIRST_WORLD", 1}});
  StartInMenu();
  Do("wait 8");
  EXPECT_EQ(DVR::THEME_FIRST_WORLD(), 1);

  // This answer names no refresh event; the one tracked next is known from the answer before. The
  // "sdk" group patches a setting of the SDK itself, next to the game's variable.
  Serve(R"({"groups": {"general": {"THEME_FIRST_WORLD": 2},
                       "sdk": {"sdk-event-batching-config": {"MaxEventsPerBatch": 9}}}})");
  TrackRefreshEvent();
  Do("wait 8");
  EXPECT_EQ(DVR::THEME_FIRST_WORLD(), 2);
  EXPECT_EQ(sdk::Configuration::Config::GetHandle<sdk::analytics::EventBatchingConfig>()->Config()->MaxEventsPerBatch,
            9);
}

class FaultyServerTest : public ServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(FaultyServerTest, LeavesTheLastGoodValuesUntilTheNextGoodAnswer) {
  AllowErrors();
  ServeVariables({{"THEME_FIRST_WORLD", 1}});
  WriteSave();
  Launch("wait 10\nquit", Device());

  // The faulty answer is set to carry a value of its own, so that a 2 would show that something of
  // it was used.
  ServeVariables({{"THEME_FIRST_WORLD", 2}}, GetParam());
  Start();
  Do("wait 20\nexpect sdkInitialized == true");
  EXPECT_EQ(DVR::THEME_FIRST_WORLD(), 1);

  // A third value, so that neither the stored 1 nor the 2 of the faulty answer can pass for the
  // new one.
  ServeVariables({{"THEME_FIRST_WORLD", 3}});
  TrackRefreshEvent();
  EXPECT_TRUE(Session().RunUntil([] { return DVR::THEME_FIRST_WORLD() == 3; }, 60));
}

INSTANTIATE_TEST_SUITE_P(LiveOps, FaultyServerTest, testing::Values("500", "garbage"));

TEST_F(ServicesTest, ConsentIsAskedOnlyWhereTheLawWantsIt) {
  StartInMenu();
  // The test sets no region, and the default one asks for no consent, so the boot completes with
  // nobody answering.
  Do("wait 5\nexpect sdkInitialized == true");
  EXPECT_FALSE(Shows("Your privacy"));
}

TEST_F(ServicesTest, ARefusalAndAChangeOfMindReachEveryVendorAndSurviveARestart) {
  WriteSave();
  // The boot must still be waiting after ten seconds, because the question is open; the refusal
  // lets it go on just as a consent would.
  Launch("wait 10\nexpect sdkInitialized == false\ntap Refuse\nwait 6\nexpect sdkInitialized == true",
         R"({"region": "FR", "journal": true})");
  const auto expectVendorsWereTold = [this](bool consents) {
    const std::string flag = consents ? "true" : "false";
    EXPECT_THAT(LastCall("SetHasUserConsent"), HasSubstr(flag));
    EXPECT_THAT(LastCall("SetAdvertiserTrackingEnabled"), HasSubstr(flag));
    // The format d writes a bool as 1 or 0, so a refusal is looked for as "0" here and as "false"
    // in the calls above.
    EXPECT_THAT(LastCall("TrackThirdPartySharing"), HasSubstr(fmt::format(R"("ad_personalization":"{:d}")", consents)));
  };
  expectVendorsWereTold(false);
  const std::vector<std::string> calls = Calls();
  const auto first = [&](std::string_view name) {
    // A name that is not in the journal gives calls.size(), the largest index, so the call that
    // should come first must really be there.
    return std::ranges::find_if(calls, [&](const std::string& call) { return call.starts_with(name); }) - calls.begin();
  };
  EXPECT_LT(first("SetAdvertiserIDCollectionEnabled"), first("ActivateApp"));

  // Ends with kill and not with quit: the new choice has to be stored soon after the tap, not on
  // the way out.
  Launch(
      "wait 12\nexpect sdkInitialized == true\ntap Settings\nwait 1\ntap ManageData\nwait 1\ntap Accept\nwait 1\nkill",
      R"({"region": "FR", "journal": true})");
  expectVendorsWereTold(true);

  // Clears the calls of both launches, so that the last check sees what this start tells the
  // vendors.
  std::filesystem::remove(data.Path() / "platform-calls.jsonl");
  // Start takes its device from the options and not from a JSON text, so the region and the
  // journal are set again here.
  options.app.device.region = "FR";
  options.app.device.journal = true;
  Start();
  Do("wait 6\nexpect sdkInitialized == true");
  EXPECT_FALSE(Shows("Your privacy"));
  expectVendorsWereTold(true);
}

TEST_F(ServicesTest, VendorsAndAConsentPlatformThatFailNeverStopTheBoot) {
  AllowErrors();
  // A region where consent is asked, so that the boot really meets the failing consent platform.
  options.app.device.region = "FR";
  options.app.device.consent = platform::desktop::ConsentBehaviour::kError;
  options.app.device.vendorsAvailable = false;
  StartInMenu();
  Do("wait 12\nexpect sdkInitialized == true");
}

}  // namespace
}  // namespace app
