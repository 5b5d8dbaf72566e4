// What the game's shell sends to the local backend and asks of the device, in the real app.

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "game/shell/notifications/local_notifications_manager.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

using engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class ShellServicesTest : public tests::GameTest {
 protected:
  std::vector<Json> Bodies(std::string_view file) const {
    std::vector<Json> bodies;
    for (const std::string& line : engine::Split(Uploads(file), '\n')) {
      if (auto body = engine::ParseJson(line)) bodies.push_back(std::move(*body));
    }
    return bodies;
  }

  /// The journal's calls to the notifications, in order.
  std::vector<std::string> NotificationCalls() const {
    std::vector<std::string> calls;
    for (const std::string& line :
         engine::Split(engine::ReadFile(data.Path() / "platform-calls.jsonl").value_or(""), '\n')) {
      const std::optional<Json> call = engine::ParseJson(line);
      if (call && (call->value("call", "") == "Schedule" || call->value("call", "") == "CancelAllScheduled"))
        calls.push_back(call->value("call", ""));
    }
    return calls;
  }
};

/// Each event of the stored batches as "category name value".
std::vector<std::string> Events(const std::vector<Json>& batches) {
  std::vector<std::string> events;
  for (const Json& batch : batches) {
    for (const Json& event : batch.value("events", Json::array())) {
      events.push_back(fmt::format("{} {} {}", event.value("category", ""), event.value("name", ""),
                                   event.value("value", Json()).dump()));
    }
  }
  return events;
}

TEST_F(ShellServicesTest, DesignResourceAndProgressionEventsArriveUnderTheirNames) {
  Serve();
  StartInMenu();
  Do("wait 5\ntap Play\nautoplay 300 until save.progression.currentWave >= 3\nwait 10");
  const std::vector<std::string> events = Events(Bodies("analytics.jsonl"));
  for (const char* name : {"Miscellaneous:DailySessions:0 ", "Progression:RunStarted:Run_1 ",
                           "Progression:RunAttempt:World_1:Attempt_1 ", "Playtime:TimePlayed:InSeconds:10 "}) {
    EXPECT_THAT(events, Contains(StartsWith(std::string("design_event ") + name)));
  }
  EXPECT_THAT(events, Contains(AllOf(StartsWith("resource_event resource_flow "), HasSubstr(R"("currency":"Dollar")"),
                                     HasSubstr(R"("flow_type":"Sink")"), HasSubstr(R"("item_id":"AmmoBox")"))));
  for (const char* name : {"level_started", "level_completed"}) {
    EXPECT_THAT(events,
                Contains(AllOf(StartsWith(fmt::format("progression_event {} ", name)), HasSubstr(R"("level_id":1)"))));
  }
}

TEST_F(ShellServicesTest, ErrorsAreShippedInBatches) {
  AllowErrors();
  Serve();
  options.app.device.developmentBuild = true;
  // In its first minute the shipper sends each error at once, so that what goes into a batch would depend on when the
  // pool comes round. Without that grace, errors wait for the next poll.
  Json catalog =
      engine::ParseJson(*engine::ReadFile(tests::SourceFolder() / "data/Pelko/Configuration/Catalog.json")).value();
  catalog["coralogix"]["StartupSinkingGracePeriod"] = 0;
  assets.Write("Pelko/Configuration/Catalog.json", catalog.dump());
  StartInMenu();
  for (int error = 0; error < 4; ++error) engine::Log::Error(fmt::format("Shipped error {}", error));
  Do("wait 6");
  const std::vector<Json> batches = Bodies("logs.jsonl");
  std::vector<std::string> messages;
  std::size_t largest = 0;
  for (const Json& batch : batches) {
    largest = std::max(largest, batch.size());
    for (const Json& entry : batch) messages.push_back(entry["text"].value("message", ""));
  }
  EXPECT_GT(largest, 1u);
  EXPECT_THAT(messages,
              testing::IsSupersetOf({"Shipped error 0", "Shipped error 1", "Shipped error 2", "Shipped error 3"}));
}

TEST_F(ShellServicesTest, RemindersAreScheduledOnPauseAndCancelledOnResume) {
  SetRemoteVariables(R"({"ENABLE_LOCAL_NOTIFICATIONS": true})");
  options.app.device.journal = true;
  StartInMenu();
  // The tutorial asks for the permission; this save is past it.
  game::LocalNotificationsManager::AskForPermission();
  Do("wait 1");
  EXPECT_THAT(NotificationCalls(), testing::IsEmpty());
  Do("pause");
  const std::vector<std::string> paused = NotificationCalls();
  ASSERT_FALSE(paused.empty());
  EXPECT_THAT(paused, testing::Each("Schedule"));
  Do("resume\nwait 1");
  const std::vector<std::string> resumed = NotificationCalls();
  ASSERT_EQ(resumed.size(), paused.size() + 1);
  EXPECT_EQ(resumed.back(), "CancelAllScheduled");
}

}  // namespace
}  // namespace app
