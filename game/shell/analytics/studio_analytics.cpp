/*
 * Counts play time, sessions and player activities, and reports them as analytics events. Design
 * events pass through `TrackDesignEvent`, which sends them or stores them in a backlog that is
 * flushed once the SDK is initialized. Milestones in `UA` go to the SDK as attribution events
 * instead, and only at listed counts. The component loads the tracked record when it is created,
 * advances the clocks in each late update and then saves the record. The static functions share
 * one global state with it.
 */
#include "game/shell/analytics/studio_analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "game/run/save/save_manager.h"
#include "game/run/startup/game_loader.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {

// Global rather than part of the component, so that static functions can queue events before the
// component exists.
struct StudioAnalytics::State {
  TrackedDatas trackedDatas;
  float TimeWhenTarvikLoaded = 0;
  std::vector<DesignEvent> eventsBacklog;
  std::vector<std::string> videoAdUnitLoadTimesTracked;
};

TrackedDatas& StudioAnalytics::trackedDatas() { return engine::Global<StudioAnalytics::State>().trackedDatas; }
float& StudioAnalytics::TimeWhenTarvikLoaded() { return engine::Global<StudioAnalytics::State>().TimeWhenTarvikLoaded; }
std::vector<StudioAnalytics::DesignEvent>& StudioAnalytics::eventsBacklog() {
  return engine::Global<StudioAnalytics::State>().eventsBacklog;
}
std::vector<std::string>& StudioAnalytics::videoAdUnitLoadTimesTracked() {
  return engine::Global<StudioAnalytics::State>().videoAdUnitLoadTimesTracked;
}

namespace {

using engine::Clock;
using PlayerDatas = TrackedDatas::PlayerDatas;

// Ties an event prefix to the counter it raises, as a pointer to a member, so that the tables
// below can be constant while the player's record is looked up at run time.
struct NamedCounter {
  std::string_view prefix;
  int PlayerDatas::*count;
};

constexpr NamedCounter kExpeditionCounters[] = {
    {StudioAnalytics::ShortExpeditionLaunched, &PlayerDatas::totalShortExpeditionLaunched},
    {StudioAnalytics::MediumExpeditionLaunched, &PlayerDatas::totalMediumExpeditionLaunched},
    {StudioAnalytics::LongExpeditionLaunched, &PlayerDatas::totalLongExpeditionLaunched},
    {StudioAnalytics::ShortExpeditionRewardCollected, &PlayerDatas::totalShortExpeditionRewardCollected},
    {StudioAnalytics::MediumExpeditionRewardCollected, &PlayerDatas::totalMediumExpeditionRewardCollected},
    {StudioAnalytics::LongExpeditionRewardCollected, &PlayerDatas::totalLongExpeditionRewardCollected},
};

constexpr NamedCounter kDailyMissionCounters[] = {
    {StudioAnalytics::EasyMissionCompleted, &PlayerDatas::totalEasyMissionCompleted},
    {StudioAnalytics::MediumMissionCompleted, &PlayerDatas::totalMediumMissionCompleted},
    {StudioAnalytics::HardMissionCompleted, &PlayerDatas::totalHardMissionCompleted},
    {StudioAnalytics::EasyMissionClaimed, &PlayerDatas::totalEasyMissionClaimed},
    {StudioAnalytics::MediumMissionClaimed, &PlayerDatas::totalMediumMissionClaimed},
    {StudioAnalytics::HardMissionClaimed, &PlayerDatas::totalHardMissionClaimed},
    {StudioAnalytics::SmallChestClaimed, &PlayerDatas::totalSmallChestClaimed},
    {StudioAnalytics::MediumChestClaimed, &PlayerDatas::totalMediumChestClaimed},
    {StudioAnalytics::BigChestClaimed, &PlayerDatas::totalBigChestClaimed},
};

constexpr int kLevelMilestones[] = {54, 59, 64, 69, 74, 79, 84, 89, 94};
constexpr int kCombatUpgradeMilestones[] = {5, 7, 10, 15, 20, 25};
constexpr int kEconomyUpgradeMilestones[] = {5, 7, 10, 15, 20};
constexpr int kGetAllPowerUpsMilestones[] = {7, 10, 15, 20, 25};
constexpr int kAmmoBoxMilestones[] = {4, 5, 7, 9, 11, 15};
constexpr int kTurretUpgradeMenuMilestones[] = {8, 10, 12, 14, 16};
constexpr int kInterstitialMilestones[] = {30, 50, 60, 70, 80, 100};
constexpr int kRewardedVideoMilestones[] = {25, 30, 35, 40, 45, 50, 60, 70, 100};

PlayerDatas& Player() { return StudioAnalytics::trackedDatas().playerDatas; }

// Saturates, so a counter at the largest int stays there instead of overflowing. The new value is
// both stored and returned.
int Increment(int& counter) { return counter = engine::SaturatingAdd(counter, 1); }

void CountAndTrack(std::span<const NamedCounter> counters, std::string_view prefix) {
  // The whole prefix must match, including its last colon, so callers should pass the constants
  // from the header.
  const auto counter = std::ranges::find(counters, prefix, &NamedCounter::prefix);
  if (counter == counters.end()) return;
  // `->` binds before `.*`: the row gives the member pointer, which then selects the counter in
  // the player's record. With that counter at 2, a launched short expedition stores 3 and sends
  // "Expedition:Launched:Short:3".
  StudioAnalytics::TrackActivityMilestones(prefix, Increment(Player().*counter->count));
}

void CountTowardsMilestones(std::string_view eventName, std::span<const int> milestones, int& counter) {
  // Until the component exists the record has not been loaded, and `OnCreateInstance` would
  // overwrite whatever was counted here.
  if (StudioAnalytics::Instance()) {
    // The counter rises on each call, but only listed values send an event: with the combat list,
    // a rise from 6 to 7 sends one and a rise from 7 to 8 does not.
    StudioAnalytics::UA::TrackActivityMilestones(eventName, milestones, Increment(counter));
  }
}

}  // namespace

void StudioAnalytics::OnCreateInstance() {
  GetObject().KeepAcrossScenes();
  // Must come before `CountSession`, which reads and changes the loaded record.
  trackedDatas() = TrackedDatas::Load();
  CountSession();

  // What earlier sessions have reported is not reported again.
  const auto seconds = engine::SaturatingCast<std::int64_t>(trackedDatas().timePlayed);
  // With 125.7 seconds on record this gives 2 minutes and 12 tens, so the next reports come at 180
  // and at 130 seconds. The session's marks stay at 0, since its clock starts anew.
  reportedInTotal = {seconds / 60, seconds / 10};
}

void StudioAnalytics::CountSession() {
  // The day's sessions count on until the date has changed both in the zone of the last connection and in now's.
  const std::string name = fmt::format("{}.lastDateConnection", TrackedDatas::playerPrefKey);
  engine::DateTime wall = trackedDatas().lastDateConnection.dateTime();
  engine::Calendar::MendStoredWall(wall, name);
  engine::LocalTime last = engine::Calendar::FromStoredWall(wall, name);
  if (engine::Calendar::IsNewDate(last)) {
    // The first session of a date is number 0, and the second is number 1.
    trackedDatas().totalDailySession = 0;
  } else {
    Increment(trackedDatas().totalDailySession);
  }
  // Follows the date test, which needs the moment of the previous connection.
  engine::Calendar::Stamp(last);
  trackedDatas().lastDateConnection = engine::Calendar::ToStoredWall(last, name);
  trackedDatas().timeSessionPlayed = 0;
}

void StudioAnalytics::OnStart() {
  sdk::Events::onInitialized.Subscribe(this, [] { OnPelkoKorvelInitialized(); });
  // The SDK may have been initialized before the subscription, so the backlog is also flushed
  // here. If both paths run, the second finds it empty.
  if (sdk::PelkoKorvel::Bridge().IsInitialized()) OnPelkoKorvelInitialized();

  TrackDesignEvent(fmt::format("Miscellaneous:DailySessions:{}", trackedDatas().totalDailySession), 0);
  ReportRemoteVariablesDelay();
}

void StudioAnalytics::ReportRemoteVariablesDelay() {
  const auto report = [](float readyAt) {
    TrackDesignEvent("Miscellaneous:Tarvik:OnInitialized", readyAt - GameLoader::TimeToLoadGameLoaderScene());
  };
  if (sdk::Tarvik::Config::Initialized()) {
    // The variables were ready before this component started, so the time comes from the loader's
    // note; otherwise the callback below reads the clock when they become ready. Either way the
    // loader scene's own time is subtracted: ready at 4.5 with 1.5 for the scene reports 3.
    report(TimeWhenTarvikLoaded());
  } else {
    // `report` is captured by copy, because the callback may run after this method has returned.
    sdk::Tarvik::Config::OnInitialized(this, [report] { report(static_cast<float>(Clock::RealTime())); });
  }
}

// Late, so that the saved record has what this frame's input and game logic have counted.
void StudioAnalytics::OnLateUpdate() {
  // Time does not count while the game's time scale is zero. Above zero the unscaled delta is
  // added, so slowed or hastened play still counts in real seconds.
  if (Clock::TimeScale() > 0) {
    trackedDatas().timePlayed += Clock::UnscaledDeltaTime();
    trackedDatas().timeSessionPlayed += Clock::UnscaledDeltaTime();
  }
  ReportPlaytime("TimePlayed", trackedDatas().timePlayed, reportedInTotal);
  ReportPlaytime("TimeSessionPlayed", trackedDatas().timeSessionPlayed, reportedInSession);
  trackedDatas().Save();
}

void StudioAnalytics::ReportPlaytime(std::string_view clockName, double seconds, ReportedPlaytime& reported) {
  const auto wholeSeconds = engine::SaturatingCast<std::int64_t>(seconds);
  // Each mark moves straight to the present value, so a long frame sends one report and skips
  // those between. A jump from 125 to 200 seconds sends InMinutes:3 and InSeconds:200, but nothing
  // for 130 to 190.
  if (wholeSeconds / 60 > reported.minutes) {
    reported.minutes = wholeSeconds / 60;
    TrackDesignEvent(fmt::format("Playtime:{}:InMinutes:{}", clockName, reported.minutes), 0);
  }
  if (wholeSeconds / 10 > reported.tensOfSeconds) {
    reported.tensOfSeconds = wholeSeconds / 10;
    // The mark counts tens, so it is multiplied back: 13 is sent as 130.
    TrackDesignEvent(fmt::format("Playtime:{}:InSeconds:{}", clockName, reported.tensOfSeconds * 10), 0);
  }
}

void StudioAnalytics::TrackDesignEvent(std::string_view eventName, float eventValue) {
  if (sdk::PelkoKorvel::Bridge().IsInitialized()) {
    engine::Log::Info("EVENT: tracking event: {}, {}", eventName, eventValue);
    sdk::PelkoKorvel::Analytics().TrackDesignEvent(eventName, eventValue);
  } else {
    engine::Log::Info("EVENT: adding event to backlog: {}, {}", eventName, eventValue);
    // The name is copied into a string, since the caller's view may not outlive this call, while
    // the event can wait much longer.
    eventsBacklog().push_back({std::string(eventName), eventValue});
  }
}

void StudioAnalytics::OnPelkoKorvelInitialized() {
  // Taking the list out first leaves the backlog empty, so a later call cannot send the same
  // events again.
  for (const DesignEvent& event : std::exchange(eventsBacklog(), {})) {
    engine::Log::Info("EVENT: tracking event from backlog: {}, {}", event.name, event.value);
    sdk::PelkoKorvel::Analytics().TrackDesignEvent(event.name, event.value);
  }
}

void StudioAnalytics::TrackDesignEventWithPlaytime(std::string_view designEvent) {
  // Rounded down, so 83.9 seconds of play are sent as 83.
  TrackDesignEvent(designEvent, static_cast<float>(std::floor(trackedDatas().timePlayed)));
}

void StudioAnalytics::TrackUpgradeProgression(std::string_view upgradeName, int progressionLevel) {
  TrackDesignEventWithPlaytime(fmt::format("Upgrade:General:{}:lvl_{}", upgradeName, progressionLevel));
}

void StudioAnalytics::TrackOnboarding(std::string_view onboardingStepName, int onboardingStepOrder,
                                      std::string_view onboardingVersion) {
  TrackDesignEventWithPlaytime(
      fmt::format("OnboardingCategory:V{}:{}_{}", onboardingVersion, onboardingStepOrder, onboardingStepName));
  // The first step has no earlier one to complete. Step 3 completes the step before it, then
  // starts 3.
  if (onboardingStepOrder > 1) sdk::Analytics::TutorialStepCompleted();
  sdk::Analytics::TutorialStepStarted(onboardingStepOrder);
}

void StudioAnalytics::TrackStratLevelCompleted(int stratLvl) {
  TrackDesignEventWithPlaytime(fmt::format("Strat:{}Completed:{}", stratLvl, trackedDatas().StratCompleted(stratLvl)));
}

void StudioAnalytics::TrackPlayerDeath() {
  const double survived =
      trackedDatas().timePlayed - std::exchange(Player().lastTimeOfDeath, trackedDatas().timePlayed);
  TrackDesignEvent(fmt::format("Player:Death:Death_{}", Increment(Player().nbrOfDeaths)),
                   static_cast<float>(std::floor(survived)));
}

void StudioAnalytics::TrackVideoAdUnitLoadTime(std::string_view adUnitId) {
  if (std::ranges::count(videoAdUnitLoadTimesTracked(), adUnitId) > 0) return;
  // Noted before sending, so that later calls for the same unit stop at the check above.
  videoAdUnitLoadTimesTracked().emplace_back(adUnitId);
  TrackDesignEvent(fmt::format("Rewarded:FirstAvailability:{}", adUnitId), static_cast<float>(Clock::RealTime()));
}

void StudioAnalytics::TrackExpeditionStatus(std::string_view expeditionType) {
  CountAndTrack(kExpeditionCounters, expeditionType);
}

void StudioAnalytics::TrackDailyMissionStatus(std::string_view dailyMissionEventType) {
  CountAndTrack(kDailyMissionCounters, dailyMissionEventType);
}

void StudioAnalytics::TrackActivityMilestones(std::string_view eventName, int totalUpgradeUsed) {
  TrackDesignEventWithPlaytime(fmt::format("{}{}", eventName, totalUpgradeUsed));
}

// The level itself is compared, with no counter in between: 59 sends "Level_achieved_59" and 60
// sends nothing.
void StudioAnalytics::UA::TrackLevelAchieved(int levelId) {
  TrackActivityMilestones("Level_achieved_", kLevelMilestones, levelId);
}

void StudioAnalytics::UA::TrackUpgrade(PowerUpTypes upgradeType) {
  switch (upgradeType) {
    case PowerUpTypes::burningShot:
      return CountTowardsMilestones("Upgrade_power_up_burning_shot_", kCombatUpgradeMilestones,
                                    Player().totalBurningShotUsed);
    case PowerUpTypes::attackBoost:
      return CountTowardsMilestones("Upgrade_powerup_attack_boost_", kCombatUpgradeMilestones,
                                    Player().totalAttackBoostUsed);
    case PowerUpTypes::boxesBoost:
      return CountTowardsMilestones("Upgrade_power_up_boxes_boost_", kEconomyUpgradeMilestones,
                                    Player().totalBoxesBoostsUsed);
    case PowerUpTypes::tokenBoost:
      return CountTowardsMilestones("Upgrade_token_boost_", kEconomyUpgradeMilestones, Player().totalTokenBoostsUsed);
    // Other power-ups have no milestones, so they are neither counted nor sent.
    default:
      return;
  }
}

void StudioAnalytics::UA::TrackActivityMilestones(std::string_view rewardedEventName) {
  // Built on each call, because the counters are references into live data. The last two belong to
  // `Progress()`, not to the tracked record that holds the others.
  const struct {
    std::string_view name;
    std::span<const int> milestones;
    int& counter;
  } activities[] = {
      {RewardedGetAllPowerUpsActivity, kGetAllPowerUpsMilestones, Player().totalRewardedGetAllPowerUpsUsed},
      {RewardedAmmoBoxActivity, kAmmoBoxMilestones, Player().totalRewardedAmmoBoxUsed},
      {OpenMenuTurretUpgradeActivity, kTurretUpgradeMenuMilestones, Player().totalOpenMenuTurretUpgrade},
      {IS_WATCHED_ACTIVITY, kInterstitialMilestones, Progress().totalISwatched},
      {RV_WATCHED_ACTIVITY, kRewardedVideoMilestones, Progress().totalRVwatched},
  };
  // The rows are const, but that does not reach through the `int&` member, so the increment
  // changes the stored counter itself.
  for (const auto& [name, milestones, counter] : activities) {
    if (name == rewardedEventName) CountTowardsMilestones(name, milestones, counter);
  }
}

void StudioAnalytics::UA::TrackActivityMilestones(std::string_view eventName, std::span<const int> upgradeLevelsToTrack,
                                                  int totalUpgradeUsed) {
  // Only an exact match sends, so a value that passes over a milestone does not trigger it later.
  if (std::ranges::count(upgradeLevelsToTrack, totalUpgradeUsed) == 0) return;
  sdk::PelkoKorvel::Analytics().TrackAttributionEvent(fmt::format("{}{}", eventName, totalUpgradeUsed));
}

}  // namespace game
