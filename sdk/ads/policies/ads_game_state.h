#pragma once

#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "sdk/services/enumerations.h"

namespace sdk::ads {

struct IInterstitialAdProviderEvents;

/// The game at the moment of an impression.
struct GameSessionSnapshot {
  int LevelsCompleted = 0;
  engine::TimeSpan TimeSinceGameLaunch;
};

/// What the ad policies know of the game. Everything counts from the start of this process.
class IGameState {
 public:
  virtual ~IGameState() = default;

  virtual bool IsFirstGameSession() const = 0;
  virtual engine::TimeSpan TimeSinceStartup() const = 0;
  virtual int LevelCompletedCount() const = 0;
  virtual std::optional<GameSessionSnapshot> TryGetLastImpressionGameSnapshot(AdType type) const = 0;
  virtual int GetAdImpressionCount(AdType type) const = 0;
};

class AdsGameState final : public IGameState {
 public:
  explicit AdsGameState(bool isFirstGameSession) : isFirstGameSession(isFirstGameSession) {}

  bool IsFirstGameSession() const override { return isFirstGameSession; }
  engine::TimeSpan TimeSinceStartup() const override;
  int LevelCompletedCount() const override { return levelCompletedCount; }
  std::optional<GameSessionSnapshot> TryGetLastImpressionGameSnapshot(AdType type) const override;
  int GetAdImpressionCount(AdType type) const override;

  void RecordAdImpression(AdType type);
  void RecordLevelCompleted() { ++levelCompletedCount; }

 private:
  struct Impressions {
    int count = 0;
    GameSessionSnapshot last;
  };

  bool isFirstGameSession;
  int levelCompletedCount = 0;
  std::map<AdType, Impressions> impressions;
};

/// Keeps the game state current: levels from the analytics events, impressions from the two full-screen providers.
class AdsGameStateController final : public engine::Tracked {
 public:
  AdsGameStateController(IInterstitialAdProviderEvents& rewarded, IInterstitialAdProviderEvents& interstitial);

  const IGameState& GameState() const { return gameState; }

 private:
  AdsGameState gameState;
};

}  // namespace sdk::ads
