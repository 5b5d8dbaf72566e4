#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/text_field.h"
#include "game/meta/packages/multiplier/multiplier_container.h"

namespace game {

/// Gives screens the sample multipliers of one shape of gauge. A count without a sample changes nothing.
class MultiplierExample : public engine::Component {
 public:
  static void Describe(engine::Type<MultiplierExample>& type);

  void SetMultipliers(int count);

 protected:
  struct Sample {
    std::vector<int> values;
    const char* names;
  };

 private:
  virtual std::vector<Sample> Samples() const = 0;

  std::vector<engine::Ref<UIEndOfLevelRewardMultiplier>> screens;
};

class EndOfLevelRewardMultiplierExamplePingPong final : public MultiplierExample {
  std::vector<Sample> Samples() const override;
};

class EndOfLevelRewardMultiplierExampleCircle final : public MultiplierExample {
  std::vector<Sample> Samples() const override;
};

class EndOfLevelRewardMultiplierExampleSemiCircle final : public MultiplierExample {
  std::vector<Sample> Samples() const override;
};

/// Plays the package through its container, as a game would, and logs the outcome.
class UIEndOfLevelRewardMultiplierScreenExample final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEndOfLevelRewardMultiplierScreenExample>& type);

 private:
  /// "arc", "flat", "circle" or "semi".
  void Play(const std::string& wheelType);
  engine::Routine PlayRoutine(std::string wheelType);

  engine::Ref<EndOfLevelRewardMultiplierContainer> container;
  engine::Ref<engine::ui::Text> pointerSpeedText;
  int baseAmount = 50;
  float pointerSpeed = 1;
  bool isOffered = true;
  int startAtLevel = 2;
  int levelsInterval = 1;
};

/// Inputs for the base amount and the pointer's speed of a screen that stands alone.
class UIEndOfLevelRewardMultiplierSample final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEndOfLevelRewardMultiplierSample>& type);

 private:
  void OnCreate() override;
  void SetBaseAmount(const std::string& text);
  void SetArrowSpeed(float speed);

  int baseAmount = 50;
  engine::Ref<sdk::IntScriptableData> baseAmountData;
  engine::Ref<engine::ui::TextField> baseAmountInput;
  engine::Ref<engine::ui::Text> arrowSpeedText;
  engine::Event<float> onArrowSpeedChanged;
};

}  // namespace game
