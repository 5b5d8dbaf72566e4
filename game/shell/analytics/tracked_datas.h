#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/data/type.h"

namespace game {

/// A local moment, stored as its ticks.
struct SerializableDateTime {
  static void Describe(engine::Type<SerializableDateTime>& type);

  SerializableDateTime(engine::DateTime moment = {}) : longTimeTicks(moment.Ticks()) {}
  engine::DateTime dateTime() const { return engine::DateTime::FromTicks(longTimeTicks); }

  std::int64_t longTimeTicks;
};

/// The counters behind the studio's analytics, kept in the preferences as one JSON text.
struct TrackedDatas {
  static constexpr std::string_view playerPrefKey = "Studio.TrackedDatas";
  /// The most levels of strategies that are read: far more than the game has.
  static constexpr std::size_t kMostStratLevels = 1000;

  struct StratProgression {
    static void Describe(engine::Type<StratProgression>& type);

    int stratLvl = 0;
    int totalTimesCompleted = 0;
  };

  struct PlayerDatas {
    static void Describe(engine::Type<PlayerDatas>& type);

    int nbrOfDeaths = 0;
    /// `timePlayed` at the last death.
    double lastTimeOfDeath = 0;
    int totalTokenBoostsUsed = 0;
    int totalBoxesBoostsUsed = 0;
    int totalBurningShotUsed = 0;
    int totalAttackBoostUsed = 0;
    int totalRewardedGetAllPowerUpsUsed = 0;
    int totalRewardedAmmoBoxUsed = 0;
    int totalOpenMenuTurretUpgrade = 0;
    int totalShortExpeditionLaunched = 0;
    int totalMediumExpeditionLaunched = 0;
    int totalLongExpeditionLaunched = 0;
    int totalShortExpeditionRewardCollected = 0;
    int totalMediumExpeditionRewardCollected = 0;
    int totalLongExpeditionRewardCollected = 0;
    int totalEasyMissionCompleted = 0;
    int totalMediumMissionCompleted = 0;
    int totalHardMissionCompleted = 0;
    int totalEasyMissionClaimed = 0;
    int totalMediumMissionClaimed = 0;
    int totalHardMissionClaimed = 0;
    int totalSmallChestClaimed = 0;
    int totalMediumChestClaimed = 0;
    int totalBigChestClaimed = 0;
  };

  static void Describe(engine::Type<TrackedDatas>& type);

  /// An empty record when none is stored, or the stored one is damaged.
  static TrackedDatas Load();
  /// Cheap enough for every frame: the text is made only when the preferences need it.
  void Save() const;

  /// Counts one more completion of that level, and returns how many there are now.
  int StratCompleted(int stratLevel);

  /// Seconds of unpaused play, in all and since the app started.
  double timePlayed = 0;
  double timeSessionPlayed = 0;
  SerializableDateTime lastDateConnection;
  /// How often the app was started before on the day of `lastDateConnection`.
  int totalDailySession = 0;
  std::vector<StratProgression> li_StratProgression;
  PlayerDatas playerDatas;
};

}  // namespace game
