#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/meta/missions/framework/mission_terms.h"

namespace game {

inline constexpr std::string_view kDailyMissionsPackage = "PelkoGames.DideDeduri.DailyMissions";

/// How many missions of a tier a day holds.
struct Difficulty {
  static void Describe(engine::Type<Difficulty>& type);

  engine::Ref<MissionTier> difficulty;
  int count = 0;
};

enum class RemoteConfigCurrencyCostType { Fixed, Difficulty, RemainingFixed, RemainingDifficulty };

inline engine::EnumInfo DescribeEnum(RemoteConfigCurrencyCostType) {
  return {"RemoteConfigCurrencyCostType", {"Fixed", "Difficulty", "RemainingFixed", "RemainingDifficulty"}};
}

/// Settings that override the scene's and the definitions' own.
struct DummyDailyMissionsRemoteConfig {
  /// Of skipping, or of replacing.
  struct CurrencyCost {
    static void Describe(engine::Type<CurrencyCost>& type);

    bool allow = false;
    RemoteConfigCurrencyCostType type = RemoteConfigCurrencyCostType::Fixed;
    int fixed = 250;
    int low = 250;
    int medium = 500;
    int hard = 1000;
  };

  static void Describe(engine::Type<DummyDailyMissionsRemoteConfig>& type);

  int CostOf(const MissionBase& mission, const CurrencyCost& cost) const;

  bool enabled = true;
  int startAtRunNumber = 2;
  int missionsCount = 6;
  std::vector<Difficulty> missionDifficulties;
  engine::Ref<MissionTier> lowDifficulty;
  engine::Ref<MissionTier> mediumDifficulty;
  engine::Ref<MissionTier> hardDifficulty;
  bool isOverridingCurrencyCost = false;
  CurrencyCost replaceWithCurrency;
  CurrencyCost skipWithCurrency;
};

class DailyMissionSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<DailyMissionSettings>& type);

  /// Makes this the `Instance`, and records the package as installed.
  void Initialize();
  /// Null unless the settings use it.
  const DummyDailyMissionsRemoteConfig* RemoteConfig() const {
    return useMissionsRemoteConfig ? &remoteConfig : nullptr;
  }

  static inline engine::Ref<DailyMissionSettings> Instance;

 private:
  bool useMissionsRemoteConfig = false;
  DummyDailyMissionsRemoteConfig remoteConfig;
};

}  // namespace game
