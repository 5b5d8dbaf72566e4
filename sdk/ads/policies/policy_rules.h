/*
 * Declares the rules that decide whether an ad may load or show, behind one interface that takes
 * the game state and answers yes or no. A rule holds only its settings, and whatever changes
 * during play comes in through IGameState. The same rule type can therefore serve several formats,
 * and both the preload and the show lists.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "sdk/services/enumerations.h"

namespace sdk::ads {

// Declared only, since the rules take it by reference; code that calls its methods needs
// ads_game_state.h.
class IGameState;

/// One rule about when an ad may load or show. It keeps no state of its own.
class IAdPolicy {
 public:
  // Needed because AdPolicyGroup destroys the listed rules through pointers to this base.
  virtual ~IAdPolicy() = default;

  /// Why it refuses, when it does.
  virtual std::string Description() const = 0;
  virtual bool IsAdAllowed(const IGameState& gameState) const = 0;
};

struct FeatureTogglePolicy final : IAdPolicy {
  std::string Description() const override { return "Ad is disabled"; }
  // Depends on the flag alone, so the game state is left unused.
  bool IsAdAllowed(const IGameState&) const override { return Enabled; }

  bool Enabled = true;
};

struct GameStartupDelayPolicy final : IAdPolicy {
  explicit GameStartupDelayPolicy(engine::TimeSpan delay) : Delay(delay) {}

  std::string Description() const override;
  bool IsAdAllowed(const IGameState& gameState) const override;

  engine::TimeSpan Delay;
};

// A threshold of 0 allows from the start, as the level count begins at 0.
struct XLevelsCompletedPolicy final : IAdPolicy {
  explicit XLevelsCompletedPolicy(int levels) : LevelsToComplete(levels) {}

  std::string Description() const override;
  bool IsAdAllowed(const IGameState& gameState) const override;

  int LevelsToComplete;
};

// These three allow until there has been an impression of their type.

struct TimeSinceLastAdPolicy final : IAdPolicy {
  // The type is that of the earlier ad, not of the ad being checked: an interstitial can wait on a
  // rewarded video.
  TimeSinceLastAdPolicy(AdType adType, engine::TimeSpan delay) : adType(adType), DelayDuration(delay) {}

  std::string Description() const override;
  bool IsAdAllowed(const IGameState& gameState) const override;

  AdType adType;
  engine::TimeSpan DelayDuration;
};

struct LevelsSinceLastAdPolicy final : IAdPolicy {
  LevelsSinceLastAdPolicy(AdType adType, int levels) : adType(adType), LevelsToComplete(levels) {}

  std::string Description() const override;
  bool IsAdAllowed(const IGameState& gameState) const override;

  AdType adType;
  int LevelsToComplete;
};

struct CooldownOnXImpressionsPolicy final : IAdPolicy {
  CooldownOnXImpressionsPolicy(AdType adType, int impressions, engine::TimeSpan cooldown)
      : adType(adType), ImpressionsToCooldown(impressions), CooldownDuration(cooldown) {}

  std::string Description() const override;
  bool IsAdAllowed(const IGameState& gameState) const override;

  AdType adType;
  int ImpressionsToCooldown;
  engine::TimeSpan CooldownDuration;
};

}  // namespace sdk::ads
