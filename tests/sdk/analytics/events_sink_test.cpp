#include "sdk/analytics/events_sink.h"

#include <filesystem>
#include <sstream>

#include "engine/core/global.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "platform/preferences.h"
#include "sdk/analytics/module.h"
#include "sdk/analytics/pelko_analytics_adapter.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/services/identity/identifiers.h"
#include "tests/support/sdk/loopback_server.h"
#include "tests/support/sdk/recorded_metrics.h"
#include "tests/support/sdk/sdk_test.h"

namespace sdk::analytics {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr char kFolder[] = "Pelko/PelkoAnalytics/FailedRequests/";
constexpr char kEarlyEvents[] = "Pelko/PelkoAnalytics/early_events.json";

class Sink : public tests::SdkTest {
 protected:
  Sink() { RegisterAnalyticsTypes(); }

  /// A sink as a launch makes it, whose memory a kill takes: it has not started yet.
  void Make(EventBatchingConfig config = {}) {
    sink = nullptr;
    factory = std::make_unique<SharedEventDataFactory>([] { return "not a uuid"; });
    const auto handle =
        std::make_shared<ConfigHandle<EventBatchingConfig>>(std::make_shared<EventBatchingConfig>(config));
    sink = std::make_unique<EventsSink>(server.Url(), handle, *factory);
  }

  void Start(EventBatchingConfig config = {}) {
    Make(config);
    sink->Initialize(false);
  }

  void Track(std::initializer_list<const char*> names) {
    for (const char* name : names) sink->TrackEvent(BatchAnalyticsEvent::Create(name, "test", {{"n", 1}}));
    Settle();
  }

  /// "name/source" of every event that reached the server, from the given request on.
  std::vector<std::string> Received(std::size_t firstRequest = 0) const {
    std::vector<std::string> events;
    const auto requests = server.Requests();
    for (std::size_t i = firstRequest; i < requests.size(); ++i) {
      const Json body = *engine::ParseJson(requests[i].body);
      for (const Json& event : body["events"])
        events.push_back(event.value("name", "") + '/' + event.value("source", ""));
    }
    return events;
  }

  std::size_t StoredLines(int fileNumber) const {
    return std::ranges::count(ReadDataFile(fmt::format("{}requests_{}.json", kFolder, fileNumber)).value_or(""), '\n');
  }

  /// Every request of every stored file.
  std::vector<Json> StoredRequests() const {
    std::vector<Json> requests;
    const std::filesystem::path folder = dataFolder.Path() / kFolder;
    if (!std::filesystem::exists(folder)) return requests;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      std::istringstream lines(*engine::ReadFile(entry.path()));
      for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) requests.push_back(*engine::ParseJson(line));
      }
    }
    return requests;
  }

  std::size_t StoredLines() const { return StoredRequests().size(); }

  /// The data folder full or read-only from now on, for `seconds`.
  void DiskSpell(engine::DiskSpell::Kind kind, double seconds, std::size_t room = 0) const {
    const double now = engine::Clock::RealTime();
    engine::DiskSpell::Begin(
        {.kind = kind, .folder = dataFolder.Path(), .from = now, .until = now + seconds, .room = room});
  }

  /// The names of the stored events, sorted.
  std::vector<std::string> StoredNames() const {
    std::vector<std::string> names;
    for (const Json& request : StoredRequests()) {
      for (const Json& event : request["events"]) names.push_back(event.value("name", ""));
    }
    std::ranges::sort(names);
    return names;
  }

  std::shared_ptr<tests::RecordedMetrics> metrics = tests::RecordedMetrics::Install();
  tests::LoopbackServer server;
  std::unique_ptr<SharedEventDataFactory> factory;
  std::unique_ptr<EventsSink> sink;
};

TEST_F(Sink, SendsFullAndOldBatchesCompressedInTheWireForm) {
  Start();
  Track({"a", "b", "c", "d", "e", "f"});
  ASSERT_THAT(server.Requests(), SizeIs(1));
  RunSeconds(3.1);
  ASSERT_THAT(server.Requests(), SizeIs(2));

  const tests::ReceivedRequest request = server.Requests().back();
  EXPECT_EQ(request.path, "/api/v1/appevents");
  EXPECT_EQ(request.Header("Content-Encoding"), "gzip");
  Json body = *engine::ParseJson(request.body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  EXPECT_EQ(engine::Join(keys, " "),
            "install_id session_id user_agent events token_id bundle_id app_version os_version user_id user_ids "
            "user_properties variant_ids segment_bit_array segment_config_hash debug_environment manifest_version_id");
  EXPECT_EQ(body["session_id"], kEmptyId);
  EXPECT_EQ(body["segment_config_hash"], nullptr);
  EXPECT_EQ(body["user_ids"].size(), 2u);
  body["events"][0].erase("id");
  EXPECT_EQ(engine::DumpJson(body["events"][0]),
            R"({"name":"f","category":"test","value":{"n":1},"timestamp":"2026-01-05T10:00:00.000Z",)"
            R"("total_playtime":"0.00","source":"primary"})");
}

TEST_F(Sink, WhatIsTrackedOfflineOrBeforeAPauseArrivesAfterTheNextSuccess) {
  Start({.MaxEventsPerBatch = 2});
  desktop->SetOnline(false);
  Track({"a", "b", "c"});
  engine::Application::SetPaused(true);
  EXPECT_EQ(StoredLines(), 2u);
  engine::Application::SetPaused(false);

  desktop->SetOnline(true);
  Start({.MaxEventsPerBatch = 1});
  Track({"d"});
  EXPECT_THAT(Received(), ElementsAre("d/primary", "a/offline", "b/offline", "c/offline"));
  EXPECT_EQ(StoredLines(), 0u);
}

TEST_F(Sink, EventsTrackedBeforeTheStartArriveAfterAKillInTheBackgroundInOrderAndOnce) {
  Make();
  Track({"a", "b"});
  engine::Application::SetPaused(true);
  EXPECT_EQ(std::ranges::count(ReadDataFile(kEarlyEvents).value_or(""), '\n'), 2);
  engine::Application::SetPaused(false);
  // Killed; the next launch too is paused and killed before its start, and keeps what the first stored.
  Make();
  Track({"c"});
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  Start();
  Track({"d"});
  RunSeconds(3.1);
  // Those of the earlier launches in a request of their own.
  EXPECT_THAT(Received(0), ElementsAre("a/offline", "b/offline", "c/offline", "d/primary"));
  EXPECT_THAT(Received(1), ElementsAre("d/primary"));
  EXPECT_FALSE(ReadDataFile(kEarlyEvents));
  Start();
  RunSeconds(3.1);
  EXPECT_THAT(server.Requests(), SizeIs(2));

  // Not killed, the launch that stored them sends them once, from its memory.
  Make();
  Track({"e"});
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  Track({"f"});
  sink->Initialize(false);
  RunSeconds(3.1);
  EXPECT_THAT(Received(2), ElementsAre("e/primary", "f/primary"));
  EXPECT_FALSE(ReadDataFile(kEarlyEvents));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Sink, AQuitKeepsWhatIsInFlightWaitingAndOpen) {
  server.AlwaysReply(tests::Reply::Silence());
  Start({.MaxEventsPerBatch = 2, .MaxConcurrentDispatches = -3});
  Track({"flying", "flying", "waiting", "waiting", "open"});
  engine::Application::Quit();
  engine::Tasks::Shutdown();
  EXPECT_THAT(server.Requests(), SizeIs(1));
  EXPECT_EQ(StoredLines(), 3u);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Sink, DrainingStopsAtTheFirstNetworkFailure) {
  Start({.MaxEventsPerBatch = 1, .MaxRetriesPerBatch = 0});
  desktop->SetOnline(false);
  Track({"a", "b", "c"});
  desktop->SetOnline(true);
  server.Enqueue({{}, {}});
  server.AlwaysReply({.status = 503});
  Track({"d"});
  RunSeconds(5);
  EXPECT_THAT(server.Requests(), SizeIs(3));
  // The refused one was stored again, and the one behind it was written back with it.
  EXPECT_THAT(StoredNames(), ElementsAre("b", "c"));
}

TEST_F(Sink, AnAnswerToComeBackLaterKeepsTheBatchForTheNextSuccess) {
  for (const int status : {408, 429}) {
    const std::size_t first = server.Requests().size();
    server.Enqueue({{.status = status}});
    Start({.MaxEventsPerBatch = 1, .MaxRetriesPerBatch = 0});
    Track({"later"});
    EXPECT_THAT(StoredNames(), ElementsAre("later")) << status;
    Track({"now"});
    EXPECT_THAT(Received(first), ElementsAre("later/primary", "now/primary", "later/offline")) << status;
    EXPECT_EQ(StoredLines(), 0u) << status;
  }
  EXPECT_EQ(metrics->Samples("sdk.analytics.events_lost").size(), 0u);
}

TEST_F(Sink, AQuitWhileStoredRequestsAreSentKeepsThemAll) {
  Start({.MaxEventsPerBatch = 1});
  desktop->SetOnline(false);
  Track({"a", "b", "c"});
  desktop->SetOnline(true);
  server.Enqueue({{}});
  server.AlwaysReply(tests::Reply::Silence());
  Track({"d"});
  engine::Application::Quit();
  engine::Tasks::Shutdown();
  EXPECT_THAT(StoredNames(), ElementsAre("a", "b", "c"));
}

TEST_F(Sink, RepeatedFailuresStartACooldown) {
  server.AlwaysReply({.status = 500});
  Start({.MaxEventsPerBatch = 1, .MaxRetriesPerBatch = 0, .FailureThreshold = 2});
  for (const char* name : {"a", "b", "c"}) Track({name});
  EXPECT_THAT(server.Requests(), SizeIs(2));
  server.AlwaysReply({});
  RunSeconds(31);
  Track({"d"});
  EXPECT_THAT(Received(2), UnorderedElementsAre("d/primary", "a/offline", "b/offline", "c/offline"));
}

TEST_F(Sink, DropsWhatTheServerRefusesOrIsTooLong) {
  server.AlwaysReply({.status = 400});
  Start({.MaxEventsPerBatch = 1, .MaxBatchLifespan = 0});
  Track({"refused", std::string(33000, 'x').c_str()});
  RunSeconds(1);
  EXPECT_THAT(Received(), ElementsAre("refused/primary"));
  EXPECT_EQ(StoredLines(), 0u);
  EXPECT_TRUE(log.Contains("Request is invalid. Can't post request to server. Code: BadRequest"));
  EXPECT_TRUE(log.Contains("Request size too large: "));
}

TEST_F(Sink, ARedirectedBatchArrivesWholeOrIsKeptForLater) {
  tests::LoopbackServer other;
  std::string gone;
  {
    const tests::LoopbackServer closed;
    gone = closed.Url("/api/v1/appevents");
  }
  Start({.MaxEventsPerBatch = 1, .MaxRetriesPerBatch = 0});
  server.Enqueue({{.status = 301, .headers = {{"Location", other.Url("/api/v1/appevents")}}}});
  Track({"moved"});
  ASSERT_THAT(other.Requests(), SizeIs(1));
  EXPECT_EQ(other.Requests()[0].method, "POST");
  EXPECT_EQ(engine::ParseJson(other.Requests()[0].body)->at("events").at(0).at("name"), "moved");

  server.Enqueue({{.status = 308, .headers = {{"Location", gone}}}, {.status = 302}});
  Track({"nowhere", "unfollowed"});
  EXPECT_EQ(StoredLines(), 2u);
  EXPECT_THAT(other.Requests(), SizeIs(1));
  EXPECT_EQ(metrics->Samples("sdk.analytics.events_succeeded").size(), 1u);
  EXPECT_TRUE(
      log.Contains("Unable to dispatch batch because of a network failure. Network failure. Can't post "
                   "request to server. Code: Found"));
}

TEST_F(Sink, AHugeAnswerIsNotDownloaded) {
  constexpr std::size_t kHuge = 50 << 20;
  server.AlwaysReply({.contentType = "application/octet-stream", .streamedBytes = kHuge});
  Start();
  for (int second = 0; second < 60; ++second) {
    Track({"tick"});
    RunSeconds(1);
  }
  EXPECT_THAT(Received(), SizeIs(60));
  EXPECT_EQ(StoredLines(), 0u);
  // One a batch, as a server gets that answers briefly: the batch timer closes one every 3 seconds.
  const std::size_t requests = server.Requests().size();
  EXPECT_LE(requests, 21u);
  // The connection is closed after a few kilobytes, and the system's buffers take a little more.
  EXPECT_LT(server.StreamedBytes(), requests * (1u << 20));
}

TEST_F(Sink, SendsOldEventsAndSkipsDamagedLines) {
  dataFolder.Write("Pelko/PelkoAnalytics/FailedEvents/1",
                   "garbage\n"
                   R"({"evn": "legacy", "tpt": 1.5})");
  dataFolder.Write(
      std::string(kFolder) + "requests_7.json",
      "{\"eve\n"
      R"({"events": [{"name": "evil"}], "user_ids": {"$type": "PelkoGames.PelkoKorvel.UserPropertiesProvider"}})"
      "\n"
      R"({"events": [{"name": "kept"}]})");
  dataFolder.Write(std::string(kFolder) + "requests_8.json", "garbage\n[]\n");
  Start({.MaxEventsPerBatch = 1});
  Settle();
  Track({"new"});
  EXPECT_THAT(Received(), UnorderedElementsAre("new/primary", "legacy/old", "kept/offline"));
  // A file of which no line can be read leaves the queue and is kept.
  EXPECT_EQ(ReadDataFile(std::string(kFolder) + "requests_8.json.unreadable-1"), "garbage\n[]\n");
}

// Only a file that held old events is removed, and none through a link that leads out of the data folder.
TEST_F(Sink, TheOldEventsLoaderRemovesOnlyTheFilesThatItStoredAnew) {
  const tests::TemporaryFolder outside;
  outside.Write("1", R"({"evn": "outside", "tpt": 1.5})");
  dataFolder.Write("Pelko/PelkoAnalytics/FailedEvents/notes.txt", "no event here\n");
  dataFolder.Write("Pelko/PelkoAnalytics/FailedEvents/2", R"({"evn": "legacy"})");
  std::filesystem::create_symlink(outside.Path(), dataFolder.Path() / "Pelko/PelkoAnalytics/FailedEvents/inner");
  std::filesystem::create_symlink(outside.Path() / "1", dataFolder.Path() / "Pelko/PelkoAnalytics/FailedEvents/3");
  Start({.MaxEventsPerBatch = 1});
  Settle();
  Track({"new"});
  EXPECT_THAT(Received(), UnorderedElementsAre("new/primary", "legacy/old"));
  EXPECT_EQ(ReadDataFile("Pelko/PelkoAnalytics/FailedEvents/notes.txt"), "no event here\n");
  EXPECT_FALSE(ReadDataFile("Pelko/PelkoAnalytics/FailedEvents/2"));
  EXPECT_EQ(engine::ReadFile(outside.Path() / "1"), R"({"evn": "outside", "tpt": 1.5})");
}

TEST_F(Sink, StorageFillsFilesInTurnAndReadsAnUndeletableOneOnce) {
  struct Stubborn final : DefaultFileSystem {
    bool DeleteFile(std::string_view, TargetDirectory) override { return false; }
  };
  FailedRequestStorage storage(std::make_shared<Stubborn>(), (dataFolder.Path() / kFolder).parent_path(), 20);
  storage.WriteMany(std::vector<Request>(45));
  EXPECT_THAT((std::vector{StoredLines(1), StoredLines(2), StoredLines(3)}), ElementsAre(20, 20, 5));
  FailedRequestStorageFileReader reader(storage);
  int count = 0;
  for (; count < 100 && reader.Next(); ++count) reader.Settle();
  EXPECT_EQ(count, 45);
}

Request Named(const char* name) { return {{}, {BatchAnalyticsEvent::Create(name, "test", {})}}; }

TEST_F(Sink, AStoredFileStaysUntilEachOfItsRequestsIsSettledOrWrittenAgain) {
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  storage.WriteMany(std::vector{Named("a"), Named("b"), Named("c")});
  {
    FailedRequestStorageFileReader reader(storage);
    ASSERT_TRUE(reader.Next());
    // What an end of the app at this instant leaves.
    EXPECT_EQ(StoredLines(1), 3u);
    reader.Settle();
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(StoredLines(1), 3u);
  }
  // The one that was handed out and not settled went back with the one behind it, to another file.
  EXPECT_EQ(StoredLines(1), 0u);
  EXPECT_THAT(StoredNames(), ElementsAre("b", "c"));

  {
    FailedRequestStorageFileReader reader(storage);
    for (int count = 0; count < 2; ++count) {
      ASSERT_TRUE(reader.Next());
      reader.Settle();
    }
    EXPECT_FALSE(reader.Next());
  }
  EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(Sink, AStoredFileThatCannotBeWrittenAgainIsKeptWhole) {
  const std::string lines = Named("a").SerializeForStorage() + '\n' + Named("b").SerializeForStorage() + '\n';
  dataFolder.Write(std::string(kFolder) + "requests_1.json", lines);
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  for (const auto kind : {engine::DiskSpell::Kind::kFull, engine::DiskSpell::Kind::kReadOnly}) {
    DiskSpell(kind, 10);
    {
      FailedRequestStorageFileReader reader(storage);
      ASSERT_TRUE(reader.Next());
    }
    EXPECT_EQ(ReadDataFile(std::string(kFolder) + "requests_1.json"), lines);
    // And it is read again, in this launch.
    FailedRequestStorageFileReader reader(storage);
    EXPECT_TRUE(reader.Next());
  }
}

TEST_F(Sink, WhatTheDiskRefusesWaitsInMemoryAndLeavesNoFileNorCutLine) {
  // Room for a line and a half of each write: the second, which holds the first line too, is cut short.
  const std::size_t line = Named("a").SerializeForStorage().size() + 1;
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  DiskSpell(engine::DiskSpell::Kind::kFull, 10, line * 3 / 2);
  EXPECT_TRUE(storage.WriteMany(std::vector{Named("a")}));
  for (const char* name : {"b", "c", "d"}) EXPECT_FALSE(storage.WriteMany(std::vector{Named(name)}));
  EXPECT_THAT(StoredNames(), ElementsAre("a"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path() / kFolder), {}), 1);
  EXPECT_TRUE(log.Contains("The disk refused 1 batch(es): 3 wait in memory, to be written or sent later."));

  // The disk takes them again: the next write puts them out first, in their order.
  time->Advance(10);
  EXPECT_TRUE(storage.WriteMany(std::vector{Named("e")}));
  std::vector<std::string> names;
  {
    FailedRequestStorageFileReader reader(storage);
    while (const std::optional<Request> request = reader.Next()) {
      names.push_back(request->Events.front().Name);
      reader.Settle();
    }
  }
  EXPECT_THAT(names, ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(Sink, AReaderTakesWhatWaitsInMemoryWhenNoFileIsLeft) {
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  DiskSpell(engine::DiskSpell::Kind::kReadOnly, 100);
  EXPECT_FALSE(storage.WriteMany(std::vector{Named("a"), Named("b")}));
  {
    FailedRequestStorageFileReader reader(storage);
    ASSERT_TRUE(reader.Next());
    reader.Settle();
    // The other one goes back to memory, since the disk still refuses it.
    ASSERT_TRUE(reader.Next());
  }
  FailedRequestStorageFileReader reader(storage);
  const std::optional<Request> left = reader.Next();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->Events.front().Name, "b");
  reader.Settle();
  EXPECT_FALSE(reader.Next());
}

TEST_F(Sink, APauseStoresWhatIsInFlightOrBetweenAttemptsOnce) {
  for (const tests::Reply& reply : {tests::Reply::Silence(), tests::Reply{.status = 500}}) {
    server.AlwaysReply(reply);
    Start({.MaxEventsPerBatch = 2});
    Track({"flying", "flying", "open"});
    engine::Application::SetPaused(true);
    EXPECT_THAT(StoredNames(), ElementsAre("flying", "flying", "open")) << reply.status;
    engine::Application::SetPaused(false);
    // Its answer, a refusal or none, stores it no more.
    RunSeconds(40);
    EXPECT_THAT(StoredNames(), ElementsAre("flying", "flying", "open")) << reply.status;

    const std::size_t first = server.Requests().size();
    server.AlwaysReply({});
    Start({.MaxEventsPerBatch = 1});
    Track({"next"});
    EXPECT_THAT(Received(first),
                UnorderedElementsAre("next/primary", "flying/offline", "flying/offline", "open/offline"))
        << reply.status;
    EXPECT_THAT(StoredNames(), IsEmpty());
  }
}

TEST_F(Sink, AStoredFileGivesNoMoreRequestsThanAFileHoldsAndTellsItsDamageOnce) {
  std::string lines = "{\"eve\n[]\n3\n";
  for (int number = 0; number < 30; ++number)
    lines += R"({"events": [{"name": "kept"}]})"
             "\n";
  dataFolder.Write(std::string(kFolder) + "requests_1.json", lines);
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  {
    FailedRequestStorageFileReader reader(storage);
    int count = 0;
    for (; count < 100 && reader.Next(); ++count) reader.Settle();
    EXPECT_EQ(count, 20);
  }
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], testing::AllOf(HasSubstr("Error while deserializing event from cache"),
                                              HasSubstr("and 2 more lines of"), HasSubstr("requests_1.json")));
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_THAT(log.Warnings()[0], HasSubstr("10 lines beyond the 20"));
}

TEST_F(Sink, PlayTimeKeepsGrowingAfterDays) {
  platform::GetPreferences().SetFloat("PelkoAnalyticsSessionTime", 300000);
  PlaytimeTool playtime(10);
  for (int frame = 0; frame < 65 * 11; ++frame) playtime.CountTime(1.0f / 65);
  EXPECT_NEAR(PlaytimeTool(10).TotalPlaytime(), 300010, 0.1);
}

TEST_F(Sink, AutomaticEventsReportSessionsAndFrameRates) {
  std::vector<std::string> events;
  const auto note = [&](const BatchAnalyticsEvent& event) {
    events.push_back(event.Name + engine::DumpJson(event.Values));
  };
  PelkoAnalyticsFpsTool fps(note);
  for (int frame = 0; frame < 8 * 46; ++frame) fps.OnFrame(0.125f);
  EXPECT_THAT(events, ElementsAre(R"(AverageFPS{"AverageFps":"8","AppTargetFPS":"60"})",
                                  R"(CriticalFPS{"CriticalFpsCount":"30"})"));

  AppLifeCycleTool sessions(note);
  sessions.Start();
  for (const auto& [away, isNewSession] : {std::pair{599, false}, {601, true}}) {
    const std::string before = sessions.SessionId();
    engine::Application::SetPaused(true);
    time->Advance(away);
    engine::Application::SetPaused(false);
    EXPECT_EQ(sessions.SessionId() != before, isNewSession);
  }
}

TEST(RevenueText, HasFifteenDigitsAndNoExponent) {
  const engine::GlobalScope globals;
  const std::pair<double, const char*> cases[] = {
      {0.1 + 0.2, "0.3"}, {1.25e-7, "0.000000125"}, {12, "12"}, {NAN, "0"}, {-1e40, "-79228162514264337593543950335"}};
  for (const auto& [revenue, text] : cases) EXPECT_EQ(RevenueText(revenue), text);
}

}  // namespace
}  // namespace sdk::analytics
