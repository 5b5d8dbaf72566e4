/*
 * Declares the events that mark a player's way through levels and tutorial steps, and the start of
 * play. Two bases with protected constructors keep the level or step number, put it in the data
 * and give subclasses read access. The concrete classes then decide how an older service hears of
 * them, by a typed call or by a text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/services/tracking/analytics_event.h"

namespace sdk {

class ProgressionEvent : public AnalyticsEvent {
 public:
  int LevelId() const { return levelId; }

 protected:
  ProgressionEvent(std::string_view eventName, int levelId);

  std::string LegacyLevelName() const;

 private:
  int levelId;
};

class LevelStarted final : public ProgressionEvent {
 public:
  explicit LevelStarted(int levelId);
  void TrackThroughIAnalytics(IAnalytics& analytics) const override;
};

class LevelFailed final : public ProgressionEvent {
 public:
  // An absent percentage is handed on as absent, not turned into 0, so it stays distinct from a
  // failure at the very start.
  LevelFailed(int levelId, std::string reason, std::optional<float> percentCompleted);
  void TrackThroughIAnalytics(IAnalytics& analytics) const override;
};

class LevelCompleted : public ProgressionEvent {
 public:
  explicit LevelCompleted(int levelId);
  void TrackThroughIAnalytics(IAnalytics& analytics) const override;
};

// Not derived from `LevelCompleted`: it never sends the `Complete` status to an `IAnalytics`, so
// it cannot stand in for that event.
class LevelFirstCompletion final : public ProgressionEvent {
 public:
  /// Durations here and below are seconds of play.
  LevelFirstCompletion(int levelId, std::int64_t levelDuration, int attempts);
  void TrackThroughIAnalytics(IAnalytics& analytics) const override;

 private:
  std::int64_t levelDuration;
  int attempts;
};

class TutorialEvent : public AnalyticsEvent {
 public:
  int TutorialStep() const { return tutorialStep; }

 protected:
  TutorialEvent(std::string_view eventName, int tutorialStep);

 private:
  int tutorialStep;
};

class TutorialStepStarted final : public TutorialEvent {
 public:
  TutorialStepStarted(int tutorialStep, std::int64_t gameplayTime);
  std::string ToGameAnalyticsFormat() const override;
};

class TutorialStepComplete final : public TutorialEvent {
 public:
  TutorialStepComplete(int tutorialStep, std::int64_t stepDuration);
  std::string ToGameAnalyticsFormat() const override;
};

class GameplayStarted final : public AnalyticsEvent {
 public:
  explicit GameplayStarted(std::int64_t totalGameplaySeconds);
  // The text is fixed, so the total seconds appear only in the data.
  std::string ToGameAnalyticsFormat() const override { return "GamePlay_Started"; }
};

}  // namespace sdk
