/*
 * Checks that a config's hash does not depend on the order or case-sensitive sorting of its keys,
 * and that a fetched config is reported as a sorted list of group hashes, cut at twenty.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/encoding.h"
#include "engine/core/global.h"
#include "game/run/startup/config_hash_monitor.h"
#include "sdk/foundation/md5.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "tests/support/game/game_test.h"

namespace game {

namespace {

using engine::Json;
using ConfigHashTest = tests::GameTest;

TEST(ConfigHash, SortsKeysWithoutCase) {
  const engine::GlobalScope globals;
  EXPECT_EQ(ConfigHashMonitor::Hash(Json::object()), "mZFLkyvTelC5g8XnyQrpOw==");
  // Byte order would put B before a; ignoring case gives a, B, c. The hash is the MD5 of that
  // compact text in Base64.
  EXPECT_EQ(ConfigHashMonitor::Hash(Json::parse(R"({"B": 1, "c": [2], "a": "x"})")),
            engine::ToBase64(sdk::Md5(R"({"a":"x","B":1,"c":[2]})")));
}

TEST_F(ConfigHashTest, AFetchReportsTheTwentySmallestIds) {
  Json groups = {{"general", Json::object()}};
  // Groups a34 down to a10 and general make 26, so the smallest twenty are a10 to a29.
  for (int i = 34; i >= 10; --i) groups["a" + std::to_string(i)] = {{"n", i}};
  Serve(Json{{"groups", groups}}.dump());
  Json hashes;
  const engine::Tracked owner;
  // Subscribed before the start, so the event of the first fetch is not missed.
  sdk::AnalyticsEventTracker::EventTracked.Subscribe(&owner, [&](const sdk::AnalyticsEvent& event) {
    if (event.EventName() == "config_hash_computed") hashes = event.GetData()["group_hashes"];
  });
  StartInMenu();
  Do("wait 5");
  ASSERT_EQ(hashes.size(), 20u);
  EXPECT_EQ(hashes[0], (Json{{"Id", "a10"}, {"Hash", ConfigHashMonitor::Hash({{"n", 10}})}}));
  EXPECT_EQ(hashes[19]["Id"], "a29");
}

}  // namespace

}  // namespace game
