/*
 * Builds the events for levels, tutorial steps and the start of play, together with their forms
 * for older services. Level events override `TrackThroughIAnalytics` and make typed calls, while
 * the tutorial and gameplay events supply a text instead. The level or step number is stored by
 * the base constructor, since it goes into the data and is formatted again for these forms.
 */
#include "sdk/services/events/progression_events.h"

#include <fmt/format.h>

#include <utility>

#include "sdk/services/contracts/legacy_analytics.h"

namespace sdk {

ProgressionEvent::ProgressionEvent(std::string_view eventName, int levelId)
    : AnalyticsEvent(EventCategory::progression_event, eventName), levelId(levelId) {
  AddData("level_id", levelId);
}

// Level 12 gives `Level_12`; there is no zero padding, so sorting by text puts it before
// `Level_2`.
std::string ProgressionEvent::LegacyLevelName() const { return fmt::format("Level_{}", levelId); }

LevelStarted::LevelStarted(int levelId) : ProgressionEvent("level_started", levelId) {}

void LevelStarted::TrackThroughIAnalytics(IAnalytics& analytics) const {
  // The level is the only progression part, and the score is 0, as these events carry none.
  analytics.TrackProgressionEvent(ProgressionStatus::Start, LegacyLevelName(), 0);
}

LevelFailed::LevelFailed(int levelId, std::string reason, std::optional<float> percentCompleted)
    : ProgressionEvent("level_failed", levelId) {
  // Reason and percentage reach the data only; the `IAnalytics` call below does not pass them.
  AddData("reason", std::move(reason));
  AddData("percent_completed", percentCompleted);
}

void LevelFailed::TrackThroughIAnalytics(IAnalytics& analytics) const {
  analytics.TrackProgressionEvent(ProgressionStatus::Fail, LegacyLevelName(), 0);
}

LevelCompleted::LevelCompleted(int levelId) : ProgressionEvent("level_completed", levelId) {}

void LevelCompleted::TrackThroughIAnalytics(IAnalytics& analytics) const {
  analytics.TrackProgressionEvent(ProgressionStatus::Complete, LegacyLevelName(), 0);
}

LevelFirstCompletion::LevelFirstCompletion(int levelId, std::int64_t levelDuration, int attempts)
    : ProgressionEvent("level_first_completion", levelId), levelDuration(levelDuration), attempts(attempts) {
  AddData("level_duration", levelDuration);
  AddData("attempts", attempts);
}

void LevelFirstCompletion::TrackThroughIAnalytics(IAnalytics& analytics) const {
  // Sends two design events and no progression event: level 5 after 3 attempts and 90 seconds
  // gives `Levels:Attempts:5` with 3 and `Levels:Duration:5` with 90.
  analytics.TrackDesignEvent(fmt::format("Levels:Attempts:{}", LevelId()), static_cast<float>(attempts));
  analytics.TrackDesignEvent(fmt::format("Levels:Duration:{}", LevelId()), static_cast<float>(levelDuration));
}

TutorialEvent::TutorialEvent(std::string_view eventName, int tutorialStep)
    : AnalyticsEvent(EventCategory::progression_event, eventName), tutorialStep(tutorialStep) {
  AddData("tutorial_step", tutorialStep);
}

TutorialStepStarted::TutorialStepStarted(int tutorialStep, std::int64_t gameplayTime)
    : TutorialEvent("tutorial_step_started", tutorialStep) {
  AddData("gameplay_time", gameplayTime);
}

std::string TutorialStepStarted::ToGameAnalyticsFormat() const {
  // Step 2 gives `Tutorial:2:Started`; the play time is left to the data.
  return fmt::format("Tutorial:{}:Started", TutorialStep());
}

TutorialStepComplete::TutorialStepComplete(int tutorialStep, std::int64_t stepDuration)
    : TutorialEvent("tutorial_step_complete", tutorialStep) {
  AddData("step_duration", stepDuration);
}

std::string TutorialStepComplete::ToGameAnalyticsFormat() const {
  // The text ends in `Completed` although the event name ends in `complete`, so neither can be
  // derived from the other.
  return fmt::format("Tutorial:{}:Completed", TutorialStep());
}

GameplayStarted::GameplayStarted(std::int64_t totalGameplaySeconds)
    : AnalyticsEvent(EventCategory::session_event, "gameplay_started") {
  AddData("total_gameplay_seconds", totalGameplaySeconds);
}

}  // namespace sdk
