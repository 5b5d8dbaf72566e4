/*
 * Runs LiveOpsService against a scripted loopback server, and at the end against the real backend,
 * to check where configuration comes from and what is kept on disk. Start builds and initializes a
 * service on the fixture's data folder, so a second call acts as a restart. Fetch queues replies
 * and waits for one fetch, after which tests look at X, the source, the recorded events, the
 * requests and the cache files. Values come from a remote answer, the local cache or the shipped
 * defaults, in falling order of freshness, and failures must leave the last good values in force.
 */
#include "sdk/liveops/live_ops_service.h"

#include "engine/core/encoding.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/md5.h"
#include "tests/support/sdk/loopback_server.h"
#include "tests/support/sdk/sdk_test.h"
#include "tools/backend/backend.h"
#include "tools/backend/overrides_writer.h"

namespace sdk::liveops {
namespace {

using engine::Json;
using testing::HasSubstr;
using tests::Reply;

constexpr char kCachePath[] = "Pelko/LiveOps/remote-config-cache.json";
constexpr char kOverridesPath[] = "Pelko/LiveOps/segmentation-overrides.bin";

// Dereferences the result at once, so the text must be valid JSON.
Json Parsed(std::string_view text) { return *engine::ParseJson(text); }

// Must give the same bytes for the same value, since tests digest the result of one call and serve
// or compare that of another.
std::string OverridesWith(int value) {
  return backend::WriteOverrides({{{0, {{"general", "general", Json{{"X", value}}}}}}, {}});
}

std::string Digest(std::string_view bytes) { return engine::ToHex(Md5(bytes)); }

// The hash follows the value, so General(1) and General(2) read as different configurations.
// Doubled braces are literal ones for fmt.
Reply General(int value) {
  return {.body = fmt::format(R"({{"config_groups": [{{"id": "general", "hash": "h{0}", "conf": {{"X": {0}}}}}]}})",
                              value)};
}

// The only group here is "other", so a change of X in "general" can only come from the file.
Reply WithFile(const std::string& url, const std::string& md5, std::string_view hash = "h") {
  return {.body = fmt::format(R"({{"file": {{"url": "{}", "md5": "{}"}}, "segmentation": {{"segment_bit_array": "gA"}},
                                  "config_groups": [{{"id": "other", "hash": "{}", "conf": {{}}}}]}})",
                              url, md5, hash)};
}

class LiveOps : public tests::SdkTest {
 protected:
  /// A new service on the same data folder, as after a restart.
  void Start(const std::string& host = "") {
    service = std::make_shared<LiveOpsService>(LiveOpsClientConfig{host.empty() ? server.Url() : host},
                                               LoggerFactory::Create("test"), IFileSystem::Default(),
                                               *IMetricRecorderFactory::Default(), ApplicationInfo::Active());
    // Subscribed before Initialize, whose own events are then cleared, so `events` holds only what
    // later calls cause.
    service->ConfigUpdated.Subscribe(engine::Process(), [this] { events += "config "; });
    service->SegmentationInfoUpdated.Subscribe(engine::Process(), [this] { events += "segments "; });
    Await(service->Initialize("token"));
    events.clear();
  }

  void Fetch(std::vector<Reply> replies) {
    // Queued before the fetch begins, since a single fetch may take several: retries, or the
    // answer and then the file it names.
    server.Enqueue(std::move(replies));
    Await(service->FetchConfig("user"));
  }

  // Gives 0 when "X" is missing, so tests use other numbers for values that were really set.
  int X() const { return service->GeneralConfigGroup()->Variables().value("X", 0); }
  ConfigSource Source() const { return service->ConfigInfo().Source; }
  Json LastRequest() const { return Parsed(server.Requests().back().body); }

  // Declared before the service, so on teardown the fixture lets go of the service first.
  tests::LoopbackServer server;
  std::shared_ptr<LiveOpsService> service;
  std::string events;
};

TEST_F(LiveOps, AFetchComesIntoForceAndSurvivesARestart) {
  Start();
  EXPECT_EQ(Source(), ConfigSource::Embedded);
  // "c:e" becomes event "e" in category "c", a bare "e" gets the category "*", and "a:b:c" with
  // its three parts is dropped, as the cache below shows.
  Fetch({{.body = R"({"variant_ids": ["A"], "segmentation": {"segmentation_event_names": ["c:e", "e", "a:b:c"]},
                      "config_groups": [{"id": "general", "type": "t", "hash": "h1", "conf": {"X": 1}}]})"}});
  // Compared as text, so the order of the members counts as well as their values.
  EXPECT_EQ(
      server.Requests().back().body,
      R"({"user_agent":"ANDROID","app_version":"0.14","token_id":"token","debug":{"show_validation_details":false},)"
      R"("current_config_groups":[{"id":"general","hash":"built-in"}],"device_id":"user","attributes":{},)"
      R"("environment":"production"})");
  EXPECT_EQ(events, "segments config ");
  EXPECT_EQ(Source(), ConfigSource::Remote);
  EXPECT_EQ(ReadDataFile(kCachePath),
            R"({"CdnFileUrl":null,"CdnFileMd5Hash":null,"VariantIds":["A"],"SegmentNames":[],"SegmentBitArray":"",)"
            R"("TestSegmentNames":[],"TestSegmentBitArray":"","SegmentationEventPredicates":[{"eventName":"e",)"
            R"("categoryName":"c"},{"eventName":"e","categoryName":"*"}],"ConfigGroups":[{"Id":"general","Hash":"h1",)"
            R"("Type":"t","Config":{"X":1}}],"ConfigHash":null,"Config":null})");

  Start();
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(Source(), ConfigSource::LocalCache);
  // The hash is still "h1", so no configuration event comes even though "conf" is absent; the new
  // variant alone raises the segment event.
  Fetch({{.body = R"({"variant_ids": ["B"], "config_groups": [{"id": "general", "hash": "h1"}]})"}});
  EXPECT_EQ(events, "segments ");
  // A null "conf" under a new hash moves the hash on but keeps the values held.
  Fetch({{.body = R"({"config_groups": [{"id": "general", "hash": "h2", "conf": null}]})"}});
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(service->GeneralConfigGroup()->Hash(), "h2");
}

TEST_F(LiveOps, NoFailureTouchesTheLastGoodValues) {
  const std::string file = OverridesWith(9);
  const Reply silence = Reply::Silence();
  // Each entry pairs the replies to one fetch with the log line it must cause. Silence and 503 are
  // given three times because such requests are retried. The last two fail at different steps: the
  // first file does not match its digest, while "junk" matches its own and is only refused for its
  // layout.
  const std::pair<std::vector<Reply>, const char*> failures[] = {
      {{silence, silence, silence}, "Failed to fetch config due to network error: "},
      {{{.status = 503}, {.status = 503}, {.status = 503}}, "Failed to fetch config. "},
      {{{.body = "<html>"}}, "Failed to fetch config. "},
      {{{.body = ""}}, "Config error: "},
      {{{.body = "null"}}, "Config error: "},
      {{{.body = R"({"config_groups": [null]})"}}, "Config error: "},
      {{{.body = R"({"segmentation": {"segmentation_event_names": [null]}})"}}, "Config error: "},
      {{{.body = R"({"config_groups": [{"id": "general", "conf": 5}]})"}}, "Config error: "},
      {{{.body = R"({"segmentation": {"segment_bit_array": "*"}})"}}, "Config error: "},
      {{WithFile("file:///etc/hostname", Digest(file))}, "Config error: LiveOpsRequestException"},
      // An address beyond this device in the clear is not even looked up.
      {{WithFile("http://cdn.example/overrides.bin", Digest(file))}, "Nothing is sent to http://cdn.example:80"},
      {{WithFile(server.Url("/f"), Digest("other")), {.body = file}}, "Hash does not match remote file."},
      {{WithFile(server.Url("/f"), Digest("junk")), {.body = "junk"}}, "do not match Overrides layout."},
  };
  Start();
  Fetch({General(1)});
  // The state after one good fetch, which each failure must leave byte for byte.
  const auto cached = ReadDataFile(kCachePath);
  for (const auto& [replies, message] : failures) {
    // New for each failure, so a line logged by an earlier one cannot satisfy the check.
    const tests::LogCapture lines;
    Fetch(replies);
    EXPECT_TRUE(lines.Contains(message)) << replies.front().body;
    EXPECT_EQ(X(), 1);
    // After a failed fetch the values held count as cached, no longer as remote.
    EXPECT_EQ(Source(), ConfigSource::LocalCache);
    EXPECT_EQ(ReadDataFile(kCachePath), cached);
  }
  // A good answer still comes into force after all the failures.
  Fetch({General(2)});
  EXPECT_EQ(X(), 2);
}

TEST_F(LiveOps, ReportsEachRequestOnceWithItsRetries) {
  Start();
  std::vector<CompletedRequestInfo> reports;
  service->RequestCompleted.Subscribe(engine::Process(), [&](const auto& report) { reports.push_back(report); });
  Fetch({{.status = 503}, {.status = 503}, {.status = 503}});
  Fetch({General(1)});
  // Three tries make one report, and the good fetch makes the second. The size is asserted because
  // both are indexed below.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[0].Error.value_or(""), HasSubstr("Error code 503: "));
  // The retries count into the one duration: 3.25 + 4.5 is 7.75 seconds, so anything within 0.2 of
  // that passes.
  EXPECT_NEAR(reports[0].Duration.TotalSeconds(), 3.25 + 4.5, 0.2);
  EXPECT_EQ(reports[1].Error, std::nullopt);
}

TEST_F(LiveOps, AttributesWaitForTheFirstFetchAndANewerValueIsNotLost) {
  Start();
  // Before any fetch the attributes are only held back; the push completes without a request.
  Await(service->PushAttributes("user", {{"a", 1}, {"b", 1}}));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  server.AlwaysReply(General(1));
  const engine::Task<> fetch = service->FetchConfig("user");
  // Pushed while the fetch is under way with "b" as 1. When that fetch completes, it must not
  // clear "b" by name alone, or the newer 2 would be lost.
  service->PushAttributes("user", {{"b", 2}});
  Await(fetch);
  EXPECT_EQ(LastRequest()["attributes"], Parsed(R"({"a": 1, "b": 1})"));
  // A push after the first fetch sends its own attributes at once, and the waiting "b" stays
  // behind for the next fetch.
  Await(service->PushAttributes("user", {{"c", 3}}));
  EXPECT_EQ(LastRequest()["attributes"], Parsed(R"({"c": 3})"));
  // Queues nothing; the standing reply set above answers it.
  Fetch({});
  EXPECT_EQ(LastRequest()["attributes"], Parsed(R"({"b": 2})"));
}

TEST_F(LiveOps, AnUnchangedAddressReusesTheHeldFileOnlyWhileItsDigestHolds) {
  const std::string url = server.Url("/f");
  files.Write("LiveOps/default-cdn-file.bin", OverridesWith(1));
  // Shipped defaults that name the address and digest of the file beside them. They hold no
  // groups, so X is 1 only if that file is read.
  files.Write(
      "LiveOps/default-response-data.json",
      fmt::format(R"({{"CdnFileUrl": "{}", "CdnFileMd5Hash": "{}", "SegmentBitArray": "gA", "ConfigGroups": []}})", url,
                  Digest(OverridesWith(1))));
  Start();
  EXPECT_EQ(X(), 1);
  Fetch({WithFile(url, Digest(OverridesWith(1)))});
  // Only the configuration request went out: address and digest both match the shipped file, so it
  // is not downloaded. It is still copied to the data folder for the next start.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(ReadDataFile(kOverridesPath), OverridesWith(1));

  // Same address but another digest, so the file is fetched again, with the second reply.
  Fetch({WithFile(url, Digest(OverridesWith(2))), {.body = OverridesWith(2)}});
  EXPECT_EQ(X(), 2);
  // This answer names no file, so the stored one has to go.
  Fetch({General(3)});
  EXPECT_EQ(ReadDataFile(kOverridesPath), std::nullopt);
}

TEST_F(LiveOps, ADamagedCacheGivesWayToWhatShipsAndThenToTheFallback) {
  // Builds a cache document whose digest fits the given bytes, so the caller decides whether it
  // also fits the stored file.
  const auto naming = [](std::string_view bytes) {
    return fmt::format(R"({{"CdnFileUrl": "u", "CdnFileMd5Hash": "{}", "ConfigGroups": []}})", Digest(bytes));
  };
  // The last three entries look sound as JSON and fail by their file: "ab" and "not a buffer"
  // match their digest but are no overrides, while the last is a valid file under a digest made
  // from other bytes.
  const std::pair<std::string, std::optional<std::string>> damaged[] = {
      {"", {}},
      {"{\"Cdn", {}},
      {"null", {}},
      {"{}", {}},
      {R"({"ConfigGroups": [null]})", {}},
      {R"({"ConfigGroups": [], "SegmentBitArray": "*"})", {}},
      {naming("ab"), "ab"},
      {naming("not a buffer"), "not a buffer"},
      {naming("other"), OverridesWith(1)}};
  for (const auto& [document, overrides] : damaged) {
    dataFolder.Write(kCachePath, document);
    if (overrides) dataFolder.Write(kOverridesPath, *overrides);
    Start();
    EXPECT_EQ(Source(), ConfigSource::Embedded) << document;
  }
  // Now the shipped document is broken as well, so neither source is left and the service starts
  // empty, with X at its default of 0.
  files.Write("LiveOps/default-response-data.json", "{");
  Start();
  EXPECT_EQ(Source(), ConfigSource::None);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(log.Contains("Default response data invalid, using empty response data instead."));
}

TEST_F(LiveOps, ACacheWithLongerListsThanAnyResponseKeepsTheirStart) {
  Json groups = Json::array();
  // The first entry is "general" and the others are named by their index, so "g999" is the 1000th
  // and last one kept and "g1000" the first one dropped.
  for (int number = 0; number < 1500; ++number) {
    groups.push_back({{"Id", number == 0 ? "general" : fmt::format("g{}", number)}, {"Config", {{"X", 5}}}});
  }
  dataFolder.Write(kCachePath, engine::DumpJson(Json{{"ConfigGroups", groups},
                                                     {"VariantIds", Json::array({"A", "A", "A"})},
                                                     {"SegmentNames", std::vector<std::string>(1001, "s")}}));
  Start();
  EXPECT_EQ(Source(), ConfigSource::LocalCache);
  EXPECT_EQ(X(), 5);
  EXPECT_TRUE(service->GetConfigGroupById("g999"));
  EXPECT_FALSE(service->GetConfigGroupById("g1000"));
  // Two lists are cut, at 1001 and 1500 entries, and each is reported once. The repeated variants
  // stay under the limit and bring no warning.
  ASSERT_EQ(log.Warnings().size(), 2u);
  EXPECT_THAT(log.Warnings()[0], testing::AllOf(HasSubstr("SegmentNames"), HasSubstr("remote-config-cache.json"),
                                                HasSubstr("1001 entries")));
  EXPECT_THAT(log.Warnings()[1], testing::AllOf(HasSubstr("ConfigGroups"), HasSubstr("1500 entries")));
}

TEST_F(LiveOps, TakesOverTheCacheOfOlderVersions) {
  // The older layout has a single "Config" without groups; its values must turn up in the general
  // group.
  dataFolder.Write("Pelko/zarvo/remote-config-cache.json", R"({"ConfigHash": "old", "Config": {"X": 4}})");
  // The first start removes the old file, so the second finds X only if the first saved it in the
  // new place.
  for (int launch = 0; launch < 2; ++launch) {
    Start();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(ReadDataFile("Pelko/zarvo/remote-config-cache.json"), std::nullopt);
  }
}

TEST_F(LiveOps, TheBackendGivesUsersTheValuesOfTheirSegmentsAndVariants) {
  files.Write("backend.json", R"({"groups": {"general": {"X": 1, "Y": 1}}, "segments": [
      {"name": "split", "users": ["a", "b", "c", "d", "e", "f", "g"], "groups": {"general": {"X": 2}},
       "variants": {"low": {"general": {"X": 10}}, "high": {"general": {"X": 20}}}},
      {"name": "payers", "test": true, "attributes": {"payer": true}, "groups": {"general": {"X": 99}}}]})");
  const backend::Backend backend(files.Path() / "backend.json", files.Path());
  Start(backend.Url());
  // A set, because which variant a user falls into is the backend's choice. Together the seven
  // users must reach both.
  std::set<int> seen;
  for (const char* user : {"a", "b", "c", "d", "e", "f", "g", "outsider"}) {
    Await(service->FetchConfig(user));
    seen.insert(X());
    // No segment mentions "Y", so it keeps its base value: overrides replace single variables, not
    // the whole group.
    EXPECT_EQ(service->GeneralConfigGroup()->Variables()["Y"], 1);
  }
  // 1 comes from the outsider, 10 and 20 from the variants. The segment's own 2 never shows, as a
  // variant goes over it.
  EXPECT_THAT(seen, testing::ElementsAre(1, 10, 20));
  // The push alone brings the new values, without a separate fetch. User "a" is now in both
  // segments, and the later "payers" wins with 99.
  Await(service->PushAttributes("a", {{"payer", true}}));
  EXPECT_EQ(X(), 99);
  EXPECT_THAT(service->SegmentationInfo().TestSegmentNames, testing::ElementsAre("payers"));
}

}  // namespace
}  // namespace sdk::liveops
