#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/type.h"
#include "engine/scene/asset.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

// What a mission pays, and what it costs to be rid of it.
namespace game {

class CurrencyData;
class MissionBase;

enum class MissionSkipMode { None, Skip, Replace };
enum class MissionSkipType { RewardVideo, Currency, Both };
using MissionReplaceType = MissionSkipType;

inline engine::EnumInfo DescribeEnum(MissionSkipMode) { return {"MissionSkipMode", {"None", "Skip", "Replace"}}; }
inline engine::EnumInfo DescribeEnum(MissionSkipType) {
  return {"MissionSkipType", {"RewardVideo", "Currency", "Both"}};
}

class MissionTier final : public engine::Asset {
 public:
  static void Describe(engine::Type<MissionTier>& type);

  std::string displayName;
  int rewardValue = 0;
};

class MissionReward : public engine::Asset {
 public:
  virtual engine::Sprite* Icon() const = 0;
  /// Pays the mission's reward. `source`, which may be null, is what the player pressed.
  virtual void Get(const MissionBase& mission, engine::Component* source) = 0;
};

class CurrencyMissionReward : public MissionReward {
 public:
  static void Describe(engine::Type<CurrencyMissionReward>& type);

  engine::Sprite* Icon() const override;

 private:
  engine::Ref<CurrencyData> currency;
};

/// The share of `fullCost` that the mission's progress leaves, rounded with halves to the even neighbour.
int RemainingCost(const MissionBase& mission, int fullCost);

class MissionCurrencyCostBase : public engine::Asset {
 public:
  static void Describe(engine::Type<MissionCurrencyCostBase>& type);

  CurrencyData* Currency() const;
  virtual int GetCost(const MissionBase& mission) const = 0;

 private:
  engine::Ref<CurrencyData> currencyData;
};

class CostByRemainingObjective final : public MissionCurrencyCostBase {
 public:
  static void Describe(engine::Type<CostByRemainingObjective>& type);

  int GetCost(const MissionBase& mission) const override;

  int costPerObjectiveAmount = 0;
};

class CostByMissionTier final : public MissionCurrencyCostBase {
 public:
  struct TierCost {
    static void Describe(engine::Type<TierCost>& type);

    engine::Ref<MissionTier> Tier;
    int Cost = 0;
  };

  static void Describe(engine::Type<CostByMissionTier>& type);

  int GetCost(const MissionBase& mission) const override;

  std::vector<TierCost> costPerTiers;
};

/// What a definition hands to each mission that is made from it.
struct MissionTerms {
  static void Describe(engine::Type<MissionTerms>& type);

  engine::Ref<engine::Sprite> Icon;
  /// Missions of one group are too alike to be offered together.
  std::string Group;
  /// Unset for a mission that pays nothing.
  engine::Ref<MissionReward> RewardType;
  MissionSkipMode SkipMode = MissionSkipMode::None;
  MissionSkipType SkipType = MissionSkipType::RewardVideo;
  engine::Ref<MissionCurrencyCostBase> CurrencySkip;
  MissionReplaceType ReplaceType = MissionReplaceType::RewardVideo;
  engine::Ref<MissionCurrencyCostBase> CurrencyReplace;
  /// For the game's own use.
  engine::Ref<engine::Asset> CustomData;
};

}  // namespace game
