#pragma once

#include <array>
#include <string>

#include "engine/scene/asset.h"
#include "game/meta/currencies/token.h"

namespace game {

/// The values of one upgrade track of a turret, at the levels 0 to 60.
class TurretPermanentUpgradeElementSO final : public engine::Asset {
 public:
  static void Describe(engine::Type<TurretPermanentUpgradeElementSO>& type);

  /// Fills `Value` from `ValuesListToParse`, as far as both go. A piece that is no number gives 0.
  void ParseValues();

  /// The values as a table writes them, separated by single spaces.
  std::string ValuesListToParse;
  Token token = Token::Damage;
  std::array<float, 61> Value{};

 private:
  void OnLoad() override { ParseValues(); }
};

}  // namespace game
