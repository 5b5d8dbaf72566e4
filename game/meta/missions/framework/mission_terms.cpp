/*
 * Prices the skipping or replacing of a mission and describes the assets that hold its tier,
 * reward and costs. Each Describe binds field names to members, and a derived asset names its base
 * first so that the inherited currency field is described as well. A cost asset answers with a
 * currency and with GetCost, which works the price out afresh from the mission it is given: from
 * the objective still to be done, or from the tier.
 */
#include "game/meta/missions/framework/mission_terms.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/render/assets/sprite.h"
#include "game/meta/missions/framework/mission.h"
#include "game/meta/packages/wallet.h"

namespace game {

void MissionTier::Describe(engine::Type<MissionTier>& type) {
  type.Field("displayName", &MissionTier::displayName);
  type.Field("rewardValue", &MissionTier::rewardValue);
}

void CurrencyMissionReward::Describe(engine::Type<CurrencyMissionReward>& type) {
  type.Base<MissionReward>();
  type.Field("currency", &CurrencyMissionReward::currency);
}

engine::Sprite* CurrencyMissionReward::Icon() const { return currency->icon; }

int RemainingCost(const MissionBase& mission, int fullCost) {
  // With a full cost of 10, progress of 0.75 leaves 2.5 and gives 2, while progress of 0.25 leaves
  // 7.5 and gives 8. Progress outside 0 to 1 is not caught here; the caller clamps.
  return engine::SaturatingCast<int>(std::nearbyint((1 - mission.ProgressionAmount()) * static_cast<float>(fullCost)));
}

void MissionCurrencyCostBase::Describe(engine::Type<MissionCurrencyCostBase>& type) {
  type.Field("currencyData", &MissionCurrencyCostBase::currencyData);
}

CurrencyData* MissionCurrencyCostBase::Currency() const { return currencyData; }

void CostByRemainingObjective::Describe(engine::Type<CostByRemainingObjective>& type) {
  type.Base<MissionCurrencyCostBase>();
  type.Field("costPerObjectiveAmount", &CostByRemainingObjective::costPerObjectiveAmount);
}

int CostByRemainingObjective::GetCost(const MissionBase& mission) const {
  // Only a counted mission has an objective to multiply by, so any other kind costs 0.
  const auto* counted = dynamic_cast<const CountedObjectiveMission*>(&mission);
  if (!counted) return 0;
  const int full = engine::SaturatingMultiply(costPerObjectiveAmount, counted->Objective);
  // At 5 per unit and an objective of 20 the full price is 100, and progress of 0.4 leaves 60.
  // Progress above 1 would turn the price negative and is raised to 0; progress below 0 is held at
  // the full price.
  return std::max(0, std::min(RemainingCost(mission, full), full));
}

void CostByMissionTier::TierCost::Describe(engine::Type<TierCost>& type) {
  type.Field("Tier", &TierCost::Tier);
  type.Field("Cost", &TierCost::Cost);
}

void CostByMissionTier::Describe(engine::Type<CostByMissionTier>& type) {
  type.Base<MissionCurrencyCostBase>();
  type.Field("costPerTiers", &CostByMissionTier::costPerTiers);
}

int CostByMissionTier::GetCost(const MissionBase& mission) const {
  for (const TierCost& entry : costPerTiers) {
    // Tiers match by identity, not by display name, and the first match wins, so a later entry for
    // the same tier has no effect.
    if (entry.Tier.Get() == mission.Tier.Get()) return entry.Cost;
  }
  engine::Log::Warning("No cost found for tier {0}", mission.Tier ? mission.Tier->Name() : "null");
  return 0;
}

void MissionTerms::Describe(engine::Type<MissionTerms>& type) {
  type.Field("icon", &MissionTerms::Icon).Optional();
  type.Field("group", &MissionTerms::Group);
  type.Field("reward", &MissionTerms::RewardType).Optional();
  type.Field("skipMode", &MissionTerms::SkipMode);
  type.Field("skipType", &MissionTerms::SkipType);
  type.Field("skipWithCurrency", &MissionTerms::CurrencySkip).Optional();
  type.Field("replaceType", &MissionTerms::ReplaceType);
  type.Field("replaceWithCurrency", &MissionTerms::CurrencyReplace).Optional();
  type.Field("customData", &MissionTerms::CustomData).Optional();
}

}  // namespace game
