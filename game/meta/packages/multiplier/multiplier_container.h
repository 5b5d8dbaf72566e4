#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/packages/multiplier/multiplier_screen.h"

namespace game {

/// Decides by level whether the multiplier is offered, sets up one of its screens, and waits for the player.
class EndOfLevelRewardMultiplierContainer final : public engine::Component {
 public:
  struct EoLMultiplierParameters {
    /// Takes both lists from comma-separated texts. False, changing nothing, when a value is no whole number.
    bool ParseValues(std::string_view values, std::string_view valuesNames);

    bool Enabled = false;
    int StartAtLevel = 0;
    int LevelsInterval = 0;
    std::vector<int> Values;
    std::vector<std::string> ValuesNames;
    int BaseAmount = 0;
    float PointerSpeed = 1;
    std::string WheelTypeName;
  };

  struct EoLMultiplierData {
    static void Describe(engine::Type<EoLMultiplierData>& type);

    std::string typeName;
    engine::Ref<UIEndOfLevelRewardMultiplier> multiplier;
  };

  static void Describe(engine::Type<EndOfLevelRewardMultiplierContainer>& type);

  static int PreviousShownLevel();
  static void SetPreviousShownLevel(int level);

  void Initialize(EoLMultiplierParameters parameters);
  bool IsAvailable() const;
  /// Over at once when no screen was chosen.
  engine::Routine ShowAndWaitForClaim();
  int Multiplier() const { return _rewardMultiplier ? _rewardMultiplier->Multiplier() : 1; }
  EndOfLevelRewardMultiplierRewardState RewardState() const;

 private:
  std::vector<EoLMultiplierData> multipliers;
  EoLMultiplierParameters _parameters;
  engine::Ref<UIEndOfLevelRewardMultiplier> _rewardMultiplier;
};

}  // namespace game
