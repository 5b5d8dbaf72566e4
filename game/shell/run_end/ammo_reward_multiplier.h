#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/run_end/reward_state.h"

namespace engine {
class AnimationController;
class Animator;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace sdk {
class IntScriptableData;
class ScriptableEvent;
}  // namespace sdk

namespace game {

/// The gauge of the run-end screen: an arrow swings over the multipliers until the player claims one. Its animation
/// calls `SetMultiplier`. The amounts are values of the data bank, so that texts can follow them.
class AmmoRewardMultiplier final : public engine::Component {
 public:
  /// A face of the gauge, for one number of multipliers.
  struct GaugeData {
    static void Describe(engine::Type<GaugeData>& type);

    int multiplierCount = 0;
    engine::Ref<engine::Object> gauge;
    engine::Ref<engine::AnimationController> controller;
    /// They count up through the multipliers, and then down again.
    std::vector<engine::Ref<engine::ui::Text>> multipliersTexts;
  };

  static void Describe(engine::Type<AmmoRewardMultiplier>& type);

  /// Lists of different lengths are logged and ignored.
  void SetMultipliers(std::vector<int> multipliers, std::vector<std::string> analyticsMultipliers);
  /// An index without a multiplier is ignored.
  void SetMultiplier(int multiplierIndex);
  /// The one under the arrow; 0 before the arrow has moved.
  int Multiplier() const;

  float Speed() const;
  void SetSpeed(float speed);
  EndOfLevelRewardMultiplierRewardState RewardState() const { return rewardState; }

  void Show();
  void Hide();
  /// Ends when the gauge is hidden.
  engine::Routine ShowAndWaitForClaim();
  void MoveArrow() { SetArrowMoving(true); }
  void StopArrow() { SetArrowMoving(false); }
  /// Claims the multiplier under the arrow, once in each showing.
  void GetGemsMultiplierReward();
  void Skip();

  engine::Ref<sdk::IntScriptableData> baseAmountDamage;
  engine::Ref<sdk::IntScriptableData> baseAmountFireRate;
  engine::Ref<sdk::IntScriptableData> baseAmountHealth;

  std::vector<int> Multipliers;
  /// The name of each multiplier in analytics.
  std::vector<std::string> AnalyticsMultipliers;
  int CurrentMultiplierIndex = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void LabelSegments(const GaugeData& face, std::span<const int> multipliers);
  void RefreshRewardAmounts();
  void SetArrowMoving(bool moving);
  void ShowButtons(bool shown);

  engine::Ref<sdk::IntScriptableData> multiplier;
  engine::Ref<sdk::IntScriptableData> rewardAmountDamage;
  engine::Ref<sdk::IntScriptableData> rewardAmountFireRate;
  engine::Ref<sdk::IntScriptableData> rewardAmountHealth;
  engine::Ref<sdk::ScriptableEvent> onMultiplierShow;
  engine::Ref<sdk::ScriptableEvent> onMultiplierHide;
  bool hideOnAwake = true;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> rvButton;
  engine::Ref<engine::ui::CanvasGroup> rvCanvasGroup;
  engine::Ref<engine::Object> skipButtonGo;
  std::vector<GaugeData> gauges;

  EndOfLevelRewardMultiplierRewardState rewardState = EndOfLevelRewardMultiplierRewardState::NotAvailable;
};

}  // namespace game
