/*
 * Checks which analytics events are sent, in what order and how often, by reading back the lines
 * that the test services collect. A session is a StudioAnalytics component spawned into the scene;
 * starting another destroys the one before, while the stored preferences carry counters from one
 * to the next. Taking the collected events also empties them, so tests do it once after starting
 * to drop the opening events. Events tracked before the SDK is ready are held back and sent later
 * in their order.
 */
#include "game/shell/analytics/studio_analytics.h"

#include <nlohmann/json.hpp>

#include "game/run/save/save_manager.h"
#include "game/shell/analytics/module.h"
#include "game/shell/analytics/resource_events_interface.h"
#include "platform/preferences.h"
#include "sdk/services/boot_signals.h"
#include "sdk/services/static_events.h"
#include "tests/support/services/services_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The trailing space makes the whole name match: without it, a name ending in InMinutes:1 would
// also accept InMinutes:10.
auto Named(const std::string& name) { return testing::StartsWith(name + " "); }

class StudioAnalyticsTest : public tests::ServicesTest {
 protected:
  StudioAnalyticsTest() {
    RegisterStudioAnalyticsTypes();
    // Most tests want the SDK ready from the start; those about waiting for it switch this off
    // again first.
    sdk::BootSignals::IsInitialized = true;
  }

  /// Starts a session, and ends the one before.
  void StartSession() {
    if (StudioAnalytics::Instance()) StudioAnalytics::Instance()->GetObject().Destroy();
    // Lets the old component go before a new one is spawned, so that two sessions never overlap.
    RunFrames();
    Spawn(R"({"StudioAnalytics": {}})");
    RunFrames();
  }
};

TEST_F(StudioAnalyticsTest, EventsWaitInOrderForTheSdk) {
  sdk::BootSignals::IsInitialized = false;
  StudioAnalytics::TrackDesignEventBeforeInstantiate("First", 0);
  StartSession();
  EXPECT_THAT(analytics->Take(), IsEmpty());

  sdk::BootSignals::IsInitialized = true;
  // Setting the flag alone sends nothing; this signal releases the backlog. The daily session
  // event falls between the early event and the one tracked afterwards.
  sdk::Events::OnInitialized();
  StudioAnalytics::TrackDesignEvent("Last", 0);
  EXPECT_THAT(analytics->Take(), ElementsAre(Named("First"), Named("Miscellaneous:DailySessions:0"), Named("Last")));
}

TEST_F(StudioAnalyticsTest, TheBacklogIsSentWhenTheSdkWasReadyBeforeTheComponent) {
  sdk::BootSignals::IsInitialized = false;
  StudioAnalytics::TrackDesignEventBeforeInstantiate("First", 0);
  // The signal is not raised in this test, so the component has to notice the flag by itself when
  // it starts.
  sdk::BootSignals::IsInitialized = true;
  StartSession();
  EXPECT_THAT(analytics->Take(), ElementsAre(Named("First"), Named("Miscellaneous:DailySessions:0")));
}

TEST_F(StudioAnalyticsTest, SessionsAreCountedByTheWholeDate) {
  // 31 days after 5 January, it is the 5th again. Set back, the day of the last session goes on until a later date
  // than its own: a year back and a day forward is still that day.
  for (const auto& [daysLater, count] :
       {std::pair{0, 0}, {0, 1}, {0, 2}, {31, 0}, {0, 1}, {1, 0}, {-1, 1}, {-365, 2}, {1, 3}, {366, 0}}) {
    // The shifts add up from row to row. After the session counted as 0 on the latest day, -1,
    // -365 and +1 leave the calendar 365 days behind it, so the count runs on to 3. The last 366
    // land one day past it, and a new day starts at 0.
    engine::Clock::ShiftCalendar(engine::TimeSpan::FromDays(daysLater));
    StartSession();
    EXPECT_THAT(analytics->Take(), ElementsAre(Named(fmt::format("Miscellaneous:DailySessions:{}", count))));
  }
}

TEST_F(StudioAnalyticsTest, PlayTimeSkipsPausesIsNotReportedTwiceAndIsCurrentInEveryFlush) {
  // One second short of a full minute, so the first counted second shows. The stored session time
  // of 50 must not carry over into the new session.
  platform::GetPreferences().SetString(TrackedDatas::playerPrefKey, R"({"timePlayed": 59, "timeSessionPlayed": 50})");
  StartSession();
  analytics->Take();
  engine::Clock::SetTimeScale(0);
  // Were paused time counted, the total would pass 60 here and be reported.
  RunSeconds(15);
  EXPECT_THAT(analytics->Take(), IsEmpty());

  engine::Clock::SetTimeScale(3);
  // Time is counted unscaled: 10.5 seconds take the total from 59 past 60, and the session from 0
  // past 10. At three times the speed the session would have reached 31.
  RunSeconds(10.5);
  EXPECT_THAT(analytics->Take(),
              ElementsAre(Named("Playtime:TimePlayed:InMinutes:1"), Named("Playtime:TimePlayed:InSeconds:60"),
                          Named("Playtime:TimeSessionPlayed:InSeconds:10")));

  // The second round shows that flushing again keeps the record current and does not make it grow.
  for (int flush = 0; flush < 2; ++flush) {
    RunFrames();
    platform::GetPreferences().Flush();
    const engine::Json file = *engine::ParseJson(*ReadDataFile("preferences.json"));
    const engine::Json record = *engine::ParseJson(file["Studio.TrackedDatas"].get<std::string>());
    EXPECT_EQ(record["timePlayed"], StudioAnalytics::trackedDatas().timePlayed);
    EXPECT_EQ(record["playerDatas"].size(), 24u);
  }
}

TEST_F(StudioAnalyticsTest, NamedCountersStartAfreshFromADamagedRecordAndOutliveTheSession) {
  // A record that cannot be parsed counts as none, so the counters below start from zero.
  platform::GetPreferences().SetString(TrackedDatas::playerPrefKey, "{broken");
  StartSession();
  StudioAnalytics::TrackExpeditionStatus(StudioAnalytics::LongExpeditionLaunched);
  StudioAnalytics::TrackStratLevelCompleted(4);
  RunFrames();
  StartSession();
  analytics->Take();

  // Both sessions launched one long expedition, so the event carries 2.
  StudioAnalytics::TrackExpeditionStatus(StudioAnalytics::LongExpeditionLaunched);
  // Sends nothing for an expedition, though the same status sends an event for a daily mission on
  // the next line.
  StudioAnalytics::TrackExpeditionStatus(StudioAnalytics::BigChestClaimed);
  StudioAnalytics::TrackDailyMissionStatus(StudioAnalytics::BigChestClaimed);
  StudioAnalytics::TrackStratLevelCompleted(4);
  StudioAnalytics::TrackVideoAdUnitLoadTime("unit");
  // Only the first load of an ad unit is reported, so this repeat adds no event.
  StudioAnalytics::TrackVideoAdUnitLoadTime("unit");
  EXPECT_THAT(analytics->Take(),
              ElementsAre(Named("Expedition:Launched:Long:2"), Named("DailyMission:ChestRewardCollected:Big:1"),
                          Named("Strat:4Completed:2"), Named("Rewarded:FirstAvailability:unit")));
}

TEST_F(StudioAnalyticsTest, MilestonesAreSentWhenTheirCountIsReached) {
  using UA = StudioAnalytics::UA;
  // No component exists yet, so this call must not be counted.
  UA::TrackActivityMilestones(UA::RV_WATCHED_ACTIVITY);
  EXPECT_EQ(Progress().totalRVwatched, 0);

  StartSession();
  // One more than the milestone of 25, to show that it is sent on reaching the count and not again
  // after it. The upgrades go one past 5 in the same way, and of the levels 50 to 55 only 54 is
  // reported.
  for (int i = 0; i < 26; ++i) UA::TrackActivityMilestones(UA::RV_WATCHED_ACTIVITY);
  for (int i = 0; i < 6; ++i) {
    UA::TrackUpgrade(PowerUpTypes::tokenBoost);
    UA::TrackUpgrade(PowerUpTypes::splitShot);
    UA::TrackLevelAchieved(50 + i);
  }
  EXPECT_THAT(attribution->Take(), ElementsAre("RV_watched_25", "Upgrade_token_boost_5", "Level_achieved_54"));
}

TEST_F(StudioAnalyticsTest, ResourceFlowsAreSummedByKindAndSentOnce) {
  using enum sdk::ResourceFlowType;
  auto& flows = *Spawn(R"({"ResourceEventsInterface": {}})").Get<ResourceEventsInterface>();
  // Three gains of 0.5 make 1.5 and are sent as 1.0: the fraction is dropped from the sum, since
  // dropping it from each gain would leave 0. Three times -20 is sent as a positive 60, the
  // direction being told by the kind of flow.
  for (int i = 0; i < 3; ++i) {
    flows.RegisterResourceEvent(Source, "Dollar", 0.5f, "gameplay", "Kill");
    flows.RegisterResourceEvent(Sink, "Dollar", -20, "gameplay", "Kill");
  }
  flows.RegisterResourceEvent(Source, "Dollar", 4, "gameplay", "Suitcase");
  flows.CallAndClearResourceEvent();
  // The first call has sent and cleared the sums, so this one must add no events.
  flows.CallAndClearResourceEvent();

  tests::Lines events = analytics->Take();
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("resource_flow"); });
  EXPECT_THAT(events, ElementsAre(AllOf(HasSubstr("Source"), HasSubstr(R"("flow_amount":1.0)")),
                                  AllOf(HasSubstr("Sink"), HasSubstr(R"("flow_amount":60.0)")),
                                  AllOf(HasSubstr("Suitcase"), HasSubstr(R"("flow_amount":4.0)"))));
}

}  // namespace
}  // namespace game
