/*
 * Describes the settings' fields to the engine and works out what skipping or replacing a daily
 * mission costs. `CostOf` takes one of the two `CurrencyCost` blocks, picks a full price by cost
 * type and mission tier, and for the Remaining types passes it on to `RemainingCost`. `Initialize`
 * publishes the asset through the static `Instance`, so it has to run before anything reads the
 * settings from there.
 */
#include "game/meta/missions/daily_mission_settings.h"

#include "game/meta/missions/framework/mission.h"
#include "game/meta/packages/meta_services.h"

namespace game {

void Difficulty::Describe(engine::Type<Difficulty>& type) {
  type.Field("difficulty", &Difficulty::difficulty);
  type.Field("count", &Difficulty::count);
}

void DummyDailyMissionsRemoteConfig::CurrencyCost::Describe(engine::Type<CurrencyCost>& type) {
  type.Field("allow", &CurrencyCost::allow);
  type.Field("type", &CurrencyCost::type);
  type.Field("fixed", &CurrencyCost::fixed);
  type.Field("low", &CurrencyCost::low);
  type.Field("medium", &CurrencyCost::medium);
  type.Field("hard", &CurrencyCost::hard);
}

void DummyDailyMissionsRemoteConfig::Describe(engine::Type<DummyDailyMissionsRemoteConfig>& type) {
  using Self = DummyDailyMissionsRemoteConfig;
  type.Field("enabled", &Self::enabled);
  type.Field("startAtRunNumber", &Self::startAtRunNumber);
  type.Field("missionsCount", &Self::missionsCount);
  type.Field("missionDifficulties", &Self::missionDifficulties);
  type.Field("lowDifficulty", &Self::lowDifficulty).Optional();
  type.Field("mediumDifficulty", &Self::mediumDifficulty).Optional();
  type.Field("hardDifficulty", &Self::hardDifficulty).Optional();
  type.Field("isOverridingCurrencyCost", &Self::isOverridingCurrencyCost);
  type.Field("replaceWithCurrency", &Self::replaceWithCurrency);
  type.Field("skipWithCurrency", &Self::skipWithCurrency);
}

int DummyDailyMissionsRemoteConfig::CostOf(const MissionBase& mission, const CurrencyCost& cost) const {
  using Type = RemoteConfigCurrencyCostType;
  const MissionTier* tier = mission.Tier;
  // Tiers are compared as pointers, so a mission matches by its tier asset and not by name or
  // value. A tier that is none of the three costs 0.
  const int ofTier = tier == lowDifficulty.Get()      ? cost.low
                     : tier == mediumDifficulty.Get() ? cost.medium
                     : tier == hardDifficulty.Get()   ? cost.hard
                                                      : 0;
  // The two Fixed types ignore the tier. With the default numbers a mission of the hard tier has a
  // full price of 1000 under `Difficulty` and 250 under `Fixed`.
  const int full = cost.type == Type::Fixed || cost.type == Type::RemainingFixed ? cost.fixed : ofTier;
  return cost.type == Type::Fixed || cost.type == Type::Difficulty ? full : RemainingCost(mission, full);
}

void DailyMissionSettings::Describe(engine::Type<DailyMissionSettings>& type) {
  type.Field("useMissionsRemoteConfig", &DailyMissionSettings::useMissionsRemoteConfig);
  type.Field("remoteConfig", &DailyMissionSettings::remoteConfig);
}

void DailyMissionSettings::Initialize() {
  Instance = this;
  MetaServices::PackageAnalyticsInstalled(kDailyMissionsPackage);
}

}  // namespace game
