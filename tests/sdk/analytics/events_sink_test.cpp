#include "sdk/analytics/events_sink.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/random.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "engine/data/json_mapping.h"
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
using testing::IsSupersetOf;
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
        // A line cut by a full disk is not a request.
        if (std::optional<Json> request = engine::ParseJson(line); request && request->is_object())
          requests.push_back(*request);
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

TEST_F(Sink, EveryClosedBatchIsOnTheDiskFromItsCloseUntilTheServerTakesIt) {
  for (const tests::Reply& reply :
       {tests::Reply{.status = 500}, tests::Reply{.status = 503}, tests::Reply::Silence()}) {
    server.AlwaysReply(reply);
    Start({.MaxEventsPerBatch = 5});
    std::vector<std::string> names;
    for (int number = 0; number < 12; ++number) names.push_back(fmt::format("{}-{}", reply.status, number));
    for (const std::string& name : names) sink->TrackEvent(BatchAnalyticsEvent::Create(name, "test", {}));
    // What a kill leaves at any instant from now on: the closed batches, before their first attempt has ended.
    const std::vector<std::string> closed(names.begin(), names.begin() + 10);
    EXPECT_THAT(StoredNames(), IsSupersetOf(closed)) << reply.status;
    RunSeconds(1);
    EXPECT_THAT(StoredNames(), IsSupersetOf(closed)) << reply.status;
    RunSeconds(40);
    EXPECT_THAT(StoredNames(), IsSupersetOf(names)) << reply.status;
  }
  server.AlwaysReply({});
  const std::size_t first = server.Requests().size();
  Start({.MaxEventsPerBatch = 1});
  Track({"next"});
  RunSeconds(5);
  std::set<std::string> arrived;
  for (const std::string& event : Received(first)) arrived.insert(event.substr(0, event.find('/')));
  EXPECT_EQ(arrived.size(), 37u);
  EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(Sink, AWalkOfKillsPausesAndServerFaultsLosesNothingOutsideTheOpenBatch) {
  constexpr int kBatch = 5;
  constexpr double kLifespan = 3;
  // A silent server holds each frame for seconds here: the kill check walks through its silence.
  const tests::Reply replies[] = {{}, {.status = 500}, {.status = 503}, {.status = 429}};
  engine::RandomGenerator chance(43);
  // Each event by name, with the launch and the instant that tracked it.
  struct Tracked {
    std::string name;
    int launch = 0;
    double time = 0;
  };
  std::vector<Tracked> tracked;
  std::set<std::string> mayBeLost;
  int launch = 0;
  const auto kill = [&] {
    // Of this launch, those tracked in the last lifespan with fewer than a batch's worth after them may be open.
    std::size_t after = 0;
    for (auto event = tracked.rbegin(); event != tracked.rend() && event->launch == launch; ++event, ++after) {
      if (after < kBatch - 1 && event->time > engine::Clock::RealTime() - kLifespan) mayBeLost.insert(event->name);
    }
    // Nothing that the end of the work in flight does reaches the disk, as after a kill.
    DiskSpell(engine::DiskSpell::Kind::kReadOnly, 1e9);
    sink = nullptr;
    Relaunch();
    DiskSpell(engine::DiskSpell::Kind::kReadOnly, 0);
    ++launch;
  };
  const auto track = [&](int count) {
    for (; count > 0; --count) {
      tracked.push_back({fmt::format("e{}", tracked.size()), launch, engine::Clock::RealTime()});
      sink->TrackEvent(BatchAnalyticsEvent::Create(tracked.back().name, "test", {}));
    }
  };
  const auto start = [&] { Start({.MaxEventsPerBatch = kBatch, .MaxBatchLifespan = static_cast<int>(kLifespan)}); };
  server.AlwaysReply(replies[1]);
  start();
  for (int step = 0; step < 400; ++step) {
    const int action = chance.Range(0, 20);
    if (action < 8) {
      track(chance.Range(1, 7));
      Settle();
    } else if (action < 14) {
      RunSeconds(chance.Range(0.1f, 4.0f));
    } else if (action < 16) {
      server.AlwaysReply(replies[chance.Range(0, 4)]);
    } else if (action < 17) {
      desktop->SetOnline(chance.Range(0, 3) > 0);
    } else if (action < 18) {
      engine::Application::SetPaused(true);
      engine::Application::SetPaused(false);
    } else {
      // At once after a batch closed, before its dispatch has begun, or after all has settled.
      if (action == 19) track(chance.Range(1, 11));
      kill();
      start();
    }
  }
  // The last launch is killed too, and the next sends what they all stored to a server that takes it: another one,
  // since the silent one holds its connections for a while.
  kill();
  tests::LoopbackServer healthy;
  sink = std::make_unique<EventsSink>(
      healthy.Url(), std::make_shared<ConfigHandle<EventBatchingConfig>>(std::make_shared<EventBatchingConfig>()),
      *factory);
  sink->Initialize(false);
  desktop->SetOnline(true);
  Track({"healed"});
  RunSeconds(10);

  std::set<std::string> received;
  for (const std::string& event : Received()) received.insert(event.substr(0, event.find('/')));
  for (const tests::ReceivedRequest& request : healthy.Requests()) {
    const Json body = *engine::ParseJson(request.body);
    for (const Json& event : body["events"]) received.insert(event.value("name", ""));
  }
  std::vector<std::string> lost;
  for (const Tracked& event : tracked) {
    if (!received.contains(event.name) && !mayBeLost.contains(event.name)) lost.push_back(event.name);
  }
  EXPECT_THAT(lost, IsEmpty()) << tracked.size() << " events tracked in " << launch << " launches";
  EXPECT_GT(launch, 5);
}

TEST_F(Sink, APauseStoresWhatTheReaderTookFromMemory) {
  Start({.MaxEventsPerBatch = 1});
  DiskSpell(engine::DiskSpell::Kind::kReadOnly, 5);
  desktop->SetOnline(false);
  Track({"a", "b", "c"});
  EXPECT_THAT(StoredNames(), IsEmpty());
  // A success sets the reader going: it takes what waits in memory, and its first request gets no answer.
  desktop->SetOnline(true);
  server.Enqueue({{}});
  server.AlwaysReply(tests::Reply::Silence());
  Track({"d"});
  time->Advance(5);
  engine::Application::SetPaused(true);
  EXPECT_THAT(StoredNames(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(metrics->Samples("sdk.analytics.batches_serialized_on_pause"), SizeIs(1));
}

TEST_F(Sink, WhatIsStoredIsCountedByWhatTheDiskTook) {
  server.AlwaysReply({.status = 500});
  DiskSpell(engine::DiskSpell::Kind::kReadOnly, 100);
  Start({.MaxEventsPerBatch = 1, .MaxRetriesPerBatch = 0});
  Track({"refused"});
  RunSeconds(1);
  engine::Application::SetPaused(true);
  EXPECT_THAT(metrics->Samples("sdk.analytics.events_stored_to_disk"), IsEmpty());
  EXPECT_THAT(metrics->Samples("sdk.analytics.events_serialized_on_pause"), IsEmpty());
  EXPECT_TRUE(log.Contains("File writer failed to open, if the session terminates 1 batches will be lost."));
  engine::Application::SetPaused(false);

  time->Advance(100);
  Track({"taken"});
  RunSeconds(1);
  const auto stored = metrics->Samples("sdk.analytics.batches_stored_to_disk");
  EXPECT_THAT(stored, SizeIs(1));
  EXPECT_THAT(StoredNames(), ElementsAre("refused", "taken"));
}

TEST_F(Sink, EarlyEventsAreWrittenAsABatchWouldCloseAndDeletedOnceTheirBatchesAreStored) {
  const auto earlyLines = [this] { return std::ranges::count(ReadDataFile(kEarlyEvents).value_or(""), '\n'); };
  Make();
  Track({"a", "b", "c", "d", "e", "f"});
  // The fifth wrote them, with no pause; the sixth waits for the timer.
  EXPECT_EQ(earlyLines(), 5);
  RunSeconds(3.1);
  EXPECT_EQ(earlyLines(), 6);

  // Killed; the next start cannot store their batches yet, and keeps the file.
  DiskSpell(engine::DiskSpell::Kind::kReadOnly, 10);
  desktop->SetOnline(false);
  Start();
  EXPECT_EQ(earlyLines(), 6);
  time->Advance(10);
  RunSeconds(3.1);
  EXPECT_FALSE(ReadDataFile(kEarlyEvents));
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(Sink, EarlyEventsBeyondTheirCapAreDroppedWithOneWarning) {
  std::string lines;
  for (int number = 0; number < 1003; ++number)
    lines += engine::DumpJson(engine::ToJson(BatchAnalyticsEvent::Create("early", "test", {}))) + '\n';
  dataFolder.Write(kEarlyEvents, lines);
  desktop->SetOnline(false);
  Start();
  EXPECT_EQ(StoredNames().size(), 1000u);
  EXPECT_EQ(std::ranges::count_if(
                log.Warnings(), [](const std::string& warning) { return warning.find("beyond") != std::string::npos; }),
            1);
  EXPECT_TRUE(log.Contains("3 stored early event(s) beyond the first 1000 are dropped"));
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
  // The refused one and the one behind it stay; so do the lines of the two that were sent, until the removed lines
  // of the file outweigh its kept ones.
  EXPECT_THAT(StoredNames(), ElementsAre("a", "b", "c", "d"));
  Start({.MaxEventsPerBatch = 1});
  server.AlwaysReply({});
  Track({"e"});
  // Those that were sent before arrive again, which their ids let the server see.
  EXPECT_THAT(Received(3), ElementsAre("e/primary", "a/offline", "b/offline", "c/offline", "d/offline"));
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
  // And the line of the one that was sent, until most of its file is removed.
  EXPECT_THAT(StoredNames(), ElementsAre("a", "b", "c", "d"));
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
  server.Enqueue({{.status = 301, .headers = {{"Location", "/api/v2/appevents"}}}});
  Track({"moved"});
  const tests::ReceivedRequest moved = server.Requests().back();
  EXPECT_EQ(moved.method + ' ' + moved.path, "POST /api/v2/appevents");
  EXPECT_EQ(engine::ParseJson(moved.body)->at("events").at(0).at("name"), "moved");

  // Another origin gets nothing of a batch, which carries the player's ids.
  server.Enqueue({{.status = 307, .headers = {{"Location", other.Url("/api/v1/appevents")}}},
                  {.status = 308, .headers = {{"Location", gone}}},
                  {.status = 302}});
  Track({"elsewhere", "nowhere", "unfollowed"});
  EXPECT_EQ(StoredLines(), 3u);
  EXPECT_THAT(other.Requests(), IsEmpty());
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
  for (; count < 100; ++count) {
    const std::optional<StoredRequest> next = reader.Next();
    if (!next) break;
    storage.Remove(next->id);
  }
  EXPECT_EQ(count, 45);
}

Request Named(const char* name) { return {{}, {BatchAnalyticsEvent::Create(name, "test", {})}}; }

TEST_F(Sink, AStoredLineIsTheTextOfTheWholeRequestWhetherItsSharedDataIsNewOrAsBefore) {
  Request request = Named("a");
  // Text that reads as the member of the events, within a string.
  request.UserAgent = R"(agent ,"events":[] "quoted")";
  request.UserProperties = Json{{"level", 3}};
  const auto whole = [](const Request& of) { return engine::DumpJson(engine::ToJson(of)); };
  for (const bool changed : {false, false, true, false}) {
    if (changed) request.UserProperties["level"] = 4;
    request.Events.push_back(BatchAnalyticsEvent::Create("b", "test", {{"f", 0.1f}, {"s", "\x01 é"}}));
    EXPECT_EQ(request.SerializeForStorage(), whole(request));
  }
  request.Events.clear();
  EXPECT_EQ(request.SerializeForStorage(), whole(request));
}

/// The names of what a reader takes, each removed as if it had been sent.
std::vector<std::string> SendAll(FailedRequestStorage& storage) {
  std::vector<std::string> names;
  FailedRequestStorageFileReader reader(storage);
  while (const std::optional<StoredRequest> next = reader.Next()) {
    names.push_back(next->request.Events.front().Name);
    storage.Remove(next->id);
  }
  return names;
}

TEST_F(Sink, AStoredLineStaysUntilItsRequestIsRemovedAndTheFileIsWrittenAgainOnlyWhenMostOfItIsRemoved) {
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  storage.WriteMany(std::vector{Named("a"), Named("b"), Named("c")});
  const std::string written = *ReadDataFile(std::string(kFolder) + "requests_1.json");
  {
    FailedRequestStorageFileReader reader(storage);
    const std::optional<StoredRequest> a = reader.Next();
    ASSERT_TRUE(a);
    storage.Remove(a->id);
    // The one handed out and not settled, and the one behind it, are let go without a write.
    ASSERT_TRUE(reader.Next());
  }
  EXPECT_EQ(ReadDataFile(std::string(kFolder) + "requests_1.json"), written);

  FailedRequestStorageFileReader reader(storage);
  const std::optional<StoredRequest> b = reader.Next();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->request.Events.front().Name, "b");
  storage.Remove(b->id);
  // Two removed lines outweigh the one kept.
  EXPECT_THAT(StoredNames(), ElementsAre("c"));
  const std::optional<StoredRequest> c = reader.Next();
  ASSERT_TRUE(c);
  storage.Remove(c->id);
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / kFolder / "requests_1.json"));
  EXPECT_FALSE(reader.Next());
}

TEST_F(Sink, EachStoredLineIsOneWriteToTheFileThatStandsThereEvenAfterItIsWrittenAgain) {
  struct Counting final : DefaultFileSystem {
    std::unique_ptr<IFileWriterStream> OpenWritingStream(std::string_view path, FileMode mode) override {
      ++opened;
      return DefaultFileSystem::OpenWritingStream(path, mode);
    }
    int opened = 0;
  };
  const auto fileSystem = std::make_shared<Counting>();
  FailedRequestStorage storage(fileSystem, (dataFolder.Path() / kFolder).parent_path(), 20);
  std::vector<StoredId> ids;
  for (const char letter : std::string_view("abcdefghijklmnopqrstuvw")) {
    ids.push_back(storage.Keep(Named(std::string(1, letter).c_str())));
  }
  // One file opened for the first twenty lines, and one for the rest.
  EXPECT_EQ(fileSystem->opened, 2);
  EXPECT_EQ(StoredLines(1), 20u);

  // Two of the second file's three lines removed: it is written again, and what follows goes to the new file.
  storage.Remove(ids[20]);
  storage.Remove(ids[21]);
  const StoredId x = storage.Keep(Named("x"));
  EXPECT_EQ(fileSystem->opened, 3);
  for (std::size_t index = 0; index < 20; ++index) storage.Remove(ids[index]);
  EXPECT_THAT(StoredNames(), ElementsAre("w", "x"));
  // And once no line of it is kept it is deleted, and the next line begins a file anew.
  storage.Remove(ids[22]);
  storage.Remove(x);
  storage.Keep(Named("y"));
  EXPECT_THAT(StoredNames(), ElementsAre("y"));
}

TEST_F(Sink, RequestsThatWaitInAFullFileAreReadAgainFromItWholeAndOnce) {
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 2);
  std::vector<StoredId> ids;
  for (const char* name : {"a", "b", "c", "d", "e"}) ids.push_back(storage.Keep(Named(name)));
  // The server took "b"; the others wait, and the full file of "c" and "d" is left to be read again.
  storage.Remove(ids[1]);
  for (const std::size_t index : {0, 2, 3, 4}) EXPECT_TRUE(storage.Release(ids[index]));
  EXPECT_TRUE(storage.IsSafe(ids[2]));
  EXPECT_FALSE(storage.Release(ids[2]));
  EXPECT_THAT(SendAll(storage), ElementsAre("a", "c", "d", "e"));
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

TEST_F(Sink, WhatTheDiskRefusesWaitsInMemoryAndTheNextWriteMendsTheCutLine) {
  // Room for half a line of each write.
  const std::size_t line = Named("a").SerializeForStorage().size() + 1;
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  EXPECT_TRUE(storage.WriteMany(std::vector{Named("a")}));
  DiskSpell(engine::DiskSpell::Kind::kFull, 10, line / 2);
  for (const char* name : {"b", "c", "d"}) EXPECT_FALSE(storage.WriteMany(std::vector{Named(name)}));
  EXPECT_THAT(StoredNames(), ElementsAre("a"));
  EXPECT_TRUE(log.Contains("The disk refused 1 batch(es): 3 wait in memory, to be written or sent later."));

  // The disk takes them again: the next write puts them out first, in their order, and the file holds whole lines.
  time->Advance(10);
  EXPECT_TRUE(storage.WriteMany(std::vector{Named("e")}));
  const std::string text = *ReadDataFile(std::string(kFolder) + "requests_1.json");
  EXPECT_EQ(std::ranges::count(text, '\n'), 5);
  EXPECT_THAT(StoredNames(), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_THAT(SendAll(storage), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(Sink, AReaderTakesWhatWaitsInMemoryWhenNoFileIsLeft) {
  FailedRequestStorage storage(IFileSystem::Default(), (dataFolder.Path() / kFolder).parent_path(), 20);
  DiskSpell(engine::DiskSpell::Kind::kReadOnly, 100);
  EXPECT_FALSE(storage.WriteMany(std::vector{Named("a"), Named("b")}));
  {
    FailedRequestStorageFileReader reader(storage);
    const std::optional<StoredRequest> a = reader.Next();
    ASSERT_TRUE(a);
    storage.Remove(a->id);
    // The other one goes back to memory, since the disk still refuses it.
    ASSERT_TRUE(reader.Next());
  }
  EXPECT_THAT(SendAll(storage), ElementsAre("b"));
  FailedRequestStorageFileReader reader(storage);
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
  EXPECT_EQ(SendAll(storage).size(), 20u);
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
