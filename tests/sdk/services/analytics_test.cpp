/*
 * Runs the analytics front, its stored database, the play-time clock, the adapter for services of
 * the older contract and the attribution counters. Events enter through the static Analytics calls
 * and are read from recorders that Take empties, so each check sees only what came since the last
 * one. State lasts in two places, a database file that is saved on the task pool and the platform
 * preferences. Tests therefore plant raw text there first, then build or use the reader, and wait
 * for the pool before they look at the file.
 */
#include "sdk/services/tracking/analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/calendar.h"
#include "engine/core/tasks/tasks.h"
#include "platform/preferences.h"
#include "sdk/foundation/files/default_file_system.h"
#include "sdk/services/ad_records.h"
#include "sdk/services/attribution/attribution_event_counter.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/stored_numbers.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics_database.h"
#include "sdk/services/tracking/gameplay_clock.h"
#include "tests/support/services/services_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr char kDatabaseFile[] = "Pelko/Analytics/analytics-database.json";

// The preferences are filled directly, so the tests need the full key with the prefix that the SDK
// puts before its names.
std::string Key(const char* name) { return std::string("dar.urezuzivod.oreroruzari.") + name; }

class AnalyticsFront : public tests::ServicesTest {
 protected:
  /// After the saves under way, which go to the pool.
  static AnalyticsDatabase Reload() {
    // Without this wait the new database could read the file as it was before the last save.
    engine::Tasks::WaitUntilIdle();
    return AnalyticsDatabase(IFileSystem::Default());
  }

  platform::Preferences& preferences = platform::GetPreferences();
};

TEST_F(AnalyticsFront, CountsAttemptsAndReportsOnlyTheFirstWinOfALevel) {
  Analytics::LevelStarted(3);
  // The extra "reason" takes the place of "walls" instead of appearing twice, and "wave" goes to
  // the end. The 1.5 is out of range, which only warns: the value is sent as given.
  Analytics::LevelFailed("walls", 1.5f, {{"reason", "replaced"}, {"wave", 4}});
  Analytics::LevelStarted(3);
  // The win comes 40 seconds after the second start, hence level_duration 40 and, with two starts
  // so far, attempts 2.
  time->Advance(40);
  Analytics::LevelCompleted();
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(level_started {"level_id":3})",
                          R"(level_failed {"level_id":3,"reason":"replaced","percent_completed":1.5,"wave":4})",
                          R"(level_started {"level_id":3})", R"(level_completed {"level_id":3})",
                          R"(level_first_completion {"level_id":3,"level_duration":40,"attempts":2})"));
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("percentCompleted value is out of range")));

  Analytics::LevelStarted(3);
  Analytics::LevelCompleted();
  EXPECT_THAT(analytics->TakeNames(), ElementsAre("level_started", "level_completed"));
  const LevelAnalytics stored = Reload().LevelHistory.Level(3);
  // Three starts in all, but counting begins again after a win. PreviousWins is 1 after two wins,
  // as the latest is not in it.
  EXPECT_EQ(stored.Attempts, 1);
  EXPECT_EQ(stored.PreviousWins, 1);
}

TEST_F(AnalyticsFront, ReportsNoDurationForWhatWasNeverStarted) {
  // With 500 seconds already played, a duration measured from a start of zero would come out as
  // 500. Without a start it must be 0, and the win still counts as one attempt.
  preferences.SetString(Key("current_gameplay_seconds"), "500");
  Analytics::TutorialStepCompleted();
  Analytics::LevelCompleted();
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(tutorial_step_complete {"tutorial_step":0,"step_duration":0})", testing::_,
                          R"(level_first_completion {"level_id":0,"level_duration":0,"attempts":1})"));
}

TEST_F(AnalyticsFront, KeepsTheFirstStartOfATutorialStep) {
  Analytics::TutorialStepStarted(2);
  // The second start at 9 seconds sends no event and does not move the stored start, so the
  // duration is 9 - 0 = 9.
  time->Advance(9);
  Analytics::TutorialStepStarted(2);
  Analytics::TutorialStepCompleted();
  EXPECT_THAT(analytics->Take(),
              ElementsAre(testing::_, R"(tutorial_step_started {"tutorial_step":2,"gameplay_time":0})",
                          R"(tutorial_step_complete {"tutorial_step":2,"step_duration":9})"));
}

TEST_F(AnalyticsFront, ChoosesAFlowsReferenceByItsReasonAndRefusesNegativeAmounts) {
  // Sets the last placement for rewarded videos and for banners, but leaves interstitials without
  // one. The cases below depend on that difference.
  Analytics::Ads().UserTriesToShowAnAd("Revive", RewardedVideoAdTypeName);
  Analytics::Ads().UserTriesToShowAnAd("Bottom", BannerAdTypeName);
  // Empties the recorder, so each case below finds exactly its own event.
  analytics->Take();
  using enum ResourceFlowReason;
  // An ad reason ignores the given "x" and uses the last placement of its ad type, or null when
  // there is none. Progression keeps the given reference as text, Other without a reference uses
  // its own name, and InAppPurchase sends an empty one.
  const std::tuple<ResourceFlowReason, AnalyticsValue, const char*> cases[] = {
      {RewardedVideoAd, "x", R"("Revive")"},
      {InterstitialAd, "x", "null"},
      {Progression, 7, R"("7")"},
      {Other, {}, R"("Other")"},
      {InAppPurchase, "x", R"("")"},
  };
  for (const auto& [reason, reference, expected] : cases) {
    Analytics::ItemObtained("key", 1, reason, reference);
    EXPECT_THAT(analytics->Take(), ElementsAre(HasSubstr(std::string(R"("reference":)") + expected)));
  }

  // A negative amount is logged and the event is dropped, not sent with a corrected value.
  Analytics::ResourceFlowEvent(ResourceFlowType::Sink, "gems", -1, 0, "", "", Other);
  EXPECT_THAT(analytics->Take(), IsEmpty());
  EXPECT_TRUE(log.Contains("flowAmount cannot be negative."));
}

TEST_F(AnalyticsFront, RefusesUserPropertiesThatBreakALimit) {
  // The long name and the long value are each one character over their limit, 25 against 24 and 37
  // against 36.
  const std::tuple<std::string, std::string, const char*> cases[] = {
      {"", "v", "can't be null or empty"},
      {std::string(25, 'n'), "v", "name of the property can't be more than 24"},
      {"name", std::string(37, 'v'), "value of the property can't be more than 36"},
      {"ga_name", "v", "prefix of property ga_name is reserved"},
      {"my-name", "v", "must match regex"},
  };
  for (const auto& [name, value, message] : cases) {
    Analytics::SetUserProperty(name, value);
    EXPECT_TRUE(log.Contains(message)) << message;
  }
  Analytics::SetUserProperty("purchaser", true);
  // A single element also proves that none of the refused properties was stored. The boolean is
  // kept as the text "True".
  EXPECT_THAT(Analytics::GetUserProperties(), ElementsAre(Pair("purchaser", "True")));
}

TEST_F(AnalyticsFront, LimitsOnlyNewUserProperties) {
  // Values 0 to 25 make 26 properties, so the last one, p25, is refused.
  for (int i = 0; i < 26; ++i) Analytics::SetUserProperty("p" + std::to_string(i), i);
  Analytics::SetUserProperty("p0", "changed");
  // An empty value removes the property. With p0 only changed, 25 - 1 = 24 remain in the file.
  Analytics::SetUserProperty("p1", {});

  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("You can only set up to 25 properties")));
  const auto stored = Reload().UserProperties.Properties();
  EXPECT_EQ(stored.size(), 24);
  EXPECT_EQ(stored.at("p0"), "changed");
}

TEST_F(AnalyticsFront, CountsPlayTimeInTheForegroundOnlyAndFromZeroAfterGarbage) {
  // Text that merely begins with a number is garbage as a whole: the clock starts from 0 and not
  // from 12.
  preferences.SetString(Key("current_gameplay_seconds"), "12 monkeys");
  GameplayClock clock;
  time->Advance(30);
  clock.OnApplicationPause(true);
  time->Advance(3600);
  clock.OnApplicationPause(false);
  time->Advance(5);
  // 30 seconds before the pause and 5 after it; the 3600 in between do not count.
  EXPECT_EQ(clock.TotalGameplaySeconds(), 35);
  // A new clock reads what was stored at the pause, so the 5 seconds since then are not in it yet.
  EXPECT_EQ(GameplayClock().TotalGameplaySeconds(), 30);
}

TEST_F(AnalyticsFront, DatabaseKeepsWhatIsReadableOfADamagedFile) {
  int kept = 0;
  // In order: nothing, JSON cut short, bytes that are no text, and two valid JSON values that are
  // not an object.
  for (const char* text : {"", R"({"LevelHistory": {"CurrentLevelId": 4, "Lev)", "\xFF\x01", "null", "[4]"}) {
    dataFolder.Write(kDatabaseFile, text);
    EXPECT_EQ(Reload().LevelHistory.CurrentLevelId, 0) << text;
    // A file that holds no database is kept aside before the empty one is saved; an empty one holds nothing.
    if (*text != '\0') {
      // The number goes up only for files that are kept, so this also checks that copies are
      // numbered without gaps and hold the same bytes.
      EXPECT_EQ(ReadDataFile(fmt::format("{}.unreadable-{}", kDatabaseFile, ++kept)), text);
    }
  }
  EXPECT_FALSE(ReadDataFile(fmt::format("{}.unreadable-{}", kDatabaseFile, kept + 1)));

  // Here the outer object can be read, so each entry is judged alone. The null level, impression
  // and property are left out, while level 4 keeps its 2 wins although its "Attempts" is no
  // number. No copy is set aside.
  dataFolder.Write(kDatabaseFile, R"({"TutorialHistory": null, "UserProperties": {"Properties": {"a": null, "b": "1"}},
      "LevelHistory": {"CurrentLevelId": 4, "Levels": {"3": null, "4": {"Attempts": "many", "PreviousWins": 2}}},
      "AdsHistory": {"AdImpressions": [null, {"AdType": 2}], "RewardedAdsWatched": []}})");
  AnalyticsDatabase database = Reload();
  EXPECT_EQ(database.LevelHistory.Levels.size(), 1);
  EXPECT_EQ(database.LevelHistory.Level(4).PreviousWins, 2);
  EXPECT_EQ(database.AdsHistory.AdImpressions.size(), 1);
  EXPECT_THAT(database.UserProperties.Properties(), ElementsAre(Pair("b", "1")));
  EXPECT_FALSE(ReadDataFile(fmt::format("{}.unreadable-{}", kDatabaseFile, kept + 1)));
}

TEST_F(AnalyticsFront, DatabaseHoldsWhatItReadsToWhatTheSdkWrites) {
  std::string levels;
  // StartedAt equals the id, so a higher id means a later start. The trailing comma lets the bad
  // entries be appended.
  for (int id = 0; id < 1500; ++id) levels += fmt::format(R"("{}": {{"Attempts": 1, "StartedAt": {}}},)", id, id);
  std::string impressions;
  for (int index = 0; index < 6000; ++index) {
    // The five oldest impressions, of January 1, come first and must be the ones that are dropped.
    impressions += fmt::format(R"({{"AdType": 2, "ImpressionTimeUtc": "2026-01-0{}T00:00:00Z"}},)", index < 5 ? 1 : 4);
  }
  // Doubled braces print as single ones. The file mixes too many entries with keys that are no
  // level id, an impression without a time, one from the future, a reserved property name and
  // negative numbers.
  dataFolder.Write(kDatabaseFile, fmt::format(R"({{"LevelHistory": {{"Levels": {{{} "x": {{}}, "-1": {{"Attempts": -5,
      "PreviousWins": -1, "StartedAt": -3}}}}}}, "AdsHistory": {{"AdImpressions": [{} {{"AdType": 2}},
      {{"AdType": 2, "ImpressionTimeUtc": "2027-01-04T00:00:00Z"}}],
      "RewardedAdsWatched": -2}}, "InstallHistory": {{"InstallTimestamp": -1}},
      "UserProperties": {{"Properties": {{"ga_x": "1", "ok": "2"}}}}, "TutorialHistory": {{"CurrentStepId": -1}}}})",
                                              levels, impressions));
  AnalyticsDatabase database = Reload();

  // The levels that started last are kept, and the one that never started goes first.
  ASSERT_EQ(database.LevelHistory.Levels.size(), AnalyticsDatabase::kMostLevels);
  EXPECT_FALSE(database.LevelHistory.Levels.contains("x"));
  EXPECT_FALSE(database.LevelHistory.Levels.contains("-1"));
  EXPECT_FALSE(database.LevelHistory.Levels.contains("499"));
  EXPECT_TRUE(database.LevelHistory.Levels.contains("1499"));
  // The newest impressions are kept.
  ASSERT_EQ(database.AdsHistory.AdImpressions.size(), AnalyticsDatabase::kMostAdImpressions);
  EXPECT_EQ(database.AdsHistory.AdImpressions.front().ImpressionTimeUtc.Day(), 4);
  // One shown with the clock a year ahead counts as shown now, so that it leaves the last day's count.
  EXPECT_EQ(database.AdsHistory.AdImpressions.back().ImpressionTimeUtc.Year(), engine::Clock::UtcNow().Year());
  EXPECT_LE(database.AdsHistory.AdImpressions.back().ImpressionTimeUtc, engine::Clock::UtcNow());
  EXPECT_TRUE(log.Contains("has 1 shown after the clock's"));
  EXPECT_EQ(database.AdsHistory.RewardedAdsWatched, 0);
  // An install time of -1 cannot be true, so it is replaced by a positive one and not by zero,
  // unlike the counts.
  EXPECT_GT(database.InstallHistory.InstallTimestamp, 0);
  EXPECT_THAT(database.UserProperties.Properties(), ElementsAre(Pair("ok", "2")));
  EXPECT_EQ(database.TutorialHistory.CurrentStepId, 0);
  for (const char* field : {"LevelHistory.Levels", "AdsHistory.AdImpressions", "AdsHistory", "InstallHistory",
                            "UserProperties", "LevelHistory.CurrentLevelId or TutorialHistory.CurrentStepId"}) {
    // Each correction must leave a warning that begins with the field and names the file, so that
    // a reader of the log can tell what was changed and where.
    EXPECT_TRUE(std::ranges::any_of(log.Warnings(), [&](const std::string& line) {
      return line.starts_with(field) && line.find("analytics-database.json") != std::string::npos;
    })) << field;
  }

  // A negative entry's counts and stamps are set right when it has a key that the SDK writes.
  dataFolder.Write(kDatabaseFile, R"({"LevelHistory": {"Levels": {"2": {"Attempts": -5, "StartedAt": -3}}}})");
  const LevelAnalytics level = Reload().LevelHistory.Levels.at("2");
  EXPECT_EQ(level.Attempts, 0);
  EXPECT_FALSE(level.IsStarted());
}

TEST_F(AnalyticsFront, PlayTimeFromThePreferencesStaysInRange) {
  // The largest 64-bit value would overflow as soon as play time is added to it, so it is cut to
  // kMostPlaySeconds; a negative one becomes 0.
  preferences.SetString(Key("current_gameplay_seconds"), "9223372036854775807");
  EXPECT_EQ(GameplayClock().TotalGameplaySeconds(), kMostPlaySeconds);
  preferences.SetString(Key("current_gameplay_seconds"), "-40");
  EXPECT_EQ(GameplayClock().TotalGameplaySeconds(), 0);
  EXPECT_THAT(log.Warnings(), testing::Each(HasSubstr(Key("current_gameplay_seconds"))));
  // Each also passes on an empty list, so the number of warnings is checked as well, one for each
  // bad value.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(AnalyticsFront, DatabaseReplacesItsFileInsteadOfWritingIntoIt) {
  Analytics::LevelStarted(1);
  engine::Tasks::WaitUntilIdle();
  // The second name stays tied to the present file. Writing into that file would change both names
  // alike, while putting a new file in its place leaves "before" with the old content. The wait
  // above makes sure that there is a file to link.
  std::filesystem::create_hard_link(dataFolder.Path() / kDatabaseFile, dataFolder.Path() / "before");
  Analytics::LevelStarted(2);
  engine::Tasks::WaitUntilIdle();
  EXPECT_NE(ReadDataFile("before"), ReadDataFile(kDatabaseFile));
}

TEST_F(AnalyticsFront, DatabaseTakesOverTheLegacyPreferencesOnce) {
  // Older data comes in two forms, a whole database as JSON and single values under their own
  // keys. One database must end up with both: 6 rewarded ads from the first, level 8 with 3
  // attempts from the second.
  preferences.SetString(Key("analytics-database"), R"({"AdsHistory": {"RewardedAdsWatched": 6}})");
  preferences.SetInt(Key("current_level"), 8);
  preferences.SetInt(Key("level_8_attempt"), 3);
  preferences.SetString(Key("level_started_8_at_gameplay_seconds"), "100");

  EXPECT_EQ(Analytics::CurrentLevelId(), 8);
  EXPECT_EQ(Analytics::Ads().RewardedAdsWatched(), 6);
  EXPECT_EQ(Analytics::Database().LevelHistory.Level(8).Attempts, 3);
  EXPECT_EQ(Analytics::Database().LevelHistory.Level(8).StartedAt, 100);
  // Once taken over, the old text is removed, so the next start reads the file and does not bring
  // back the old state.
  EXPECT_FALSE(preferences.HasKey(Key("analytics-database")));
  Analytics::LevelStarted(9);
  // The reload has to answer 9 from the file and not the 8 that the preferences gave.
  EXPECT_EQ(Reload().LevelHistory.CurrentLevelId, 9);
}

// A service of the older contract knows only a named value and a progression status. It writes
// each call down as one line, so the test can see how richer events are folded into these two.
struct LegacyService : IAnalytics {
  void Initialize() override {}
  void TrackDesignEvent(std::string_view name, float value) override {
    calls.push_back(fmt::format("{} {}", name, value));
  }
  void TrackProgressionEvent(ProgressionStatus status, std::string_view level, int) override {
    calls.push_back(fmt::format("{} {}", engine::EnumName(status), level));
  }

  tests::Lines calls;
};

TEST_F(AnalyticsFront, TranslatesEventsForAServiceOfTheOlderContract) {
  const auto legacy = std::make_shared<LegacyService>();
  PelkoBridgeServices::Inject(legacy);
  bool hasReported = false;
  // The injected service is reached through the last entry of the list, which takes a callback
  // that the older Initialize does not have and calls it before returning.
  PelkoBridgeServices::Analytics().back()->Initialize([&] { hasReported = true; });
  EXPECT_TRUE(hasReported);

  Analytics::LevelStarted(2);
  Analytics::LevelCompleted();
  Analytics::DesignEvent("Shop", {.Key1 = "open", .Key3 = "gems", .Score = 0.5f});
  Analytics::RewardedAdSuggested("Revive");
  Analytics::Ads().AdShowFailed("Revive", AdUnavailableReason::AdNotLoaded, RewardedVideoAdTypeName);
  // A win becomes a progression call and two design events, for attempts and duration. Event names
  // are joined with colons, the unset Key2 is skipped, and the ad events end with the current
  // level, 2.
  EXPECT_THAT(legacy->calls, ElementsAre("Start Level_2", "Complete Level_2", "Levels:Attempts:2 1",
                                         "Levels:Duration:2 0", "Shop:open:gems 0.5", "Rewarded:Suggested:Revive:2 0",
                                         "AdShowFailed:rewarded_video:AdNotLoaded:Revive:2 0"));
}

using AttributionCounters = AnalyticsFront;

TEST_F(AttributionCounters, SendEachLevelMilestoneOnceAndInOrder) {
  // The first field is unreadable and counts as 0, while the 4 beside it is kept: damage in one
  // counter does not cost the others.
  preferences.SetString(Key("attribution_event_counter_data"), "x|4");
  for (const int level : {3, 12, 6}) {
    Analytics::LevelStarted(level);
    Analytics::LevelCompleted();
  }
  // Level 3 reaches no milestone. Level 12 passes 5 and 10 at once, and both are sent in rising
  // order before its own event. Level 6 adds none, as the highest level stays 12, the last field
  // stored below.
  EXPECT_THAT(attribution->Take(), ElementsAre("level_completed level_id=3", "Level_achieved_5", "Level_achieved_10",
                                               "level_completed level_id=12", "level_completed level_id=6"));
  EXPECT_EQ(preferences.GetString(Key("attribution_event_counter_data")), "0|4|0|0|12");
  // Retention follows from the install date, so it cannot be counted up by a caller.
  EXPECT_THROW(AttributionEventCounter::IncrementValue(AttributionEventCounter::Retention), std::invalid_argument);
}

TEST_F(AttributionCounters, ACountStoredBelowZeroStartsFromZero) {
  // The second field is the count of watched videos. Taken as it stands, two more would only reach
  // -28 and the milestone at 2 would not be sent.
  preferences.SetString(Key("attribution_event_counter_data"), "0|-30");
  for (int watched = 0; watched < 2; ++watched)
    AttributionEventCounter::IncrementValue(AttributionEventCounter::RvWatched);
  EXPECT_THAT(attribution->Take(), ElementsAre("RV_watched_2"));
  EXPECT_TRUE(log.Contains("attribution_event_counter_data in the preferences holds -30"));
}

TEST_F(AttributionCounters, SendRetentionAtStartAndSessionTimeAsItPasses) {
  // The test's calendar stands at 2026-01-05, three days later, so the first and third day are due
  // and the seventh is not.
  preferences.SetString(Key("attribution_event_counter_install_date"), "2026-01-02");
  AttributionEventCounter::Initialize();
  EXPECT_THAT(attribution->Take(), ElementsAre("Retention_D1", "Retention_D3"));
  for (int minute = 0; minute < 5; ++minute) {
    // Checked before each step, so nothing may have been sent after one to four minutes. The fifth
    // minute brings the event.
    EXPECT_THAT(attribution->Take(), IsEmpty());
    time->Advance(60);
    // Moving the clock alone sends nothing; the frames let the counter notice the time that has
    // passed.
    RunFrames();
  }
  EXPECT_THAT(attribution->Take(), ElementsAre("Session_time_5"));
}

TEST_F(AttributionCounters, AnInstallAfterTodayWaitsForItsDaysAndOneAfterEveryTimeSeenRestarts) {
  // An unreadable date, or one after every time that the app has seen, which it cannot have stored: today.
  for (const char* stored : {"2026-0", "2027-01-05"}) {
    SCOPED_TRACE(stored);
    preferences.SetString(Key("attribution_event_counter_install_date"), stored);
    AttributionEventCounter::Initialize();
    EXPECT_THAT(attribution->Take(), IsEmpty());
    EXPECT_EQ(preferences.GetString(Key("attribution_event_counter_install_date")), "2026-01-05");
  }
  EXPECT_TRUE(
      log.Contains("attribution_event_counter_install_date is 2027-01-05T00:00:00, after the latest time seen"));
  // Three days after the restarted date of January 5, the first and third day fall due.
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromDays(3));
  AttributionEventCounter::Initialize();
  EXPECT_THAT(attribution->Take(), ElementsAre("Retention_D1", "Retention_D3"));

  // Stored with the clock a year ahead, which the game's clock stands at since: it stays, and its days count on it.
  engine::Calendar::Witness(engine::Instant::FromUtc(engine::DateTime(2027, 2, 1)));
  preferences.SetString(Key("attribution_event_counter_install_date"), "2027-01-05");
  AttributionEventCounter::Initialize();
  // January 5 to February 1 is 27 days, so the 7th and 14th are due. The 1st and 3rd were sent
  // above and do not come again.
  EXPECT_THAT(attribution->Take(), ElementsAre("Retention_D7", "Retention_D14"));
  EXPECT_EQ(preferences.GetString(Key("attribution_event_counter_install_date")), "2027-01-05");

  // A date without its zone, a day after the latest time seen, may have been written farther east: no damage.
  preferences.SetString(Key("attribution_event_counter_install_date"), "2027-02-02");
  AttributionEventCounter::Initialize();
  EXPECT_THAT(attribution->Take(), IsEmpty());
  EXPECT_EQ(preferences.GetString(Key("attribution_event_counter_install_date")), "2027-02-02");
}

}  // namespace
}  // namespace sdk
