/*
 * Declares the two concrete rewards, which inherit their icon from the currency asset and differ
 * in how Get pays.
 */
#pragma once

#include "game/meta/currencies/token.h"
#include "game/meta/missions/framework/mission_terms.h"

// What this game's missions pay.
namespace game {

class DailyXP_CurrencyMissionReward final : public CurrencyMissionReward {
 public:
  static void Describe(engine::Type<DailyXP_CurrencyMissionReward>& type) { type.Base<CurrencyMissionReward>(); }

  void Get(const MissionBase& mission, engine::Component* source) override;
};

class Token_CurrencyMissionReward final : public CurrencyMissionReward {
 public:
  static void Describe(engine::Type<Token_CurrencyMissionReward>& type);

  void Get(const MissionBase& mission, engine::Component* source) override;

 private:
  // Decides what is paid, while the icon follows the inherited currency field; nothing here ties
  // the two together, so the data must set both alike.
  Token tokenType = Token::Damage;
};

}  // namespace game
