#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/meta/packages/multiplier/reward_widgets.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

namespace game {

class UIEndOfLevelRewardMultiplier;

enum class EndOfLevelRewardMultiplierRewardState { Waiting, Claimed, Skipped, NotAvailable };

class IEndOfLevelRewardMultiplierHandler {
 public:
  virtual ~IEndOfLevelRewardMultiplierHandler() = default;
  /// Pays `amount`. `source` is the button that claimed it, and may be null.
  virtual engine::Routine GetReward(UIEndOfLevelRewardMultiplier* ui, int amount, engine::Object* source) = 0;
};

/// Pays into the screen's currency, with a flight from a source that has a `UISendToWallet`.
class SendToWallet final : public IEndOfLevelRewardMultiplierHandler {
 public:
  engine::Routine GetReward(UIEndOfLevelRewardMultiplier* ui, int amount, engine::Object* source) override;
};

/// A pointer that sweeps over multipliers: a video claims the reward times the one under it, skipping the plain reward.
class UIEndOfLevelRewardMultiplier final : public engine::Component {
 public:
  using State = EndOfLevelRewardMultiplierRewardState;
  static constexpr char kPackageId[] = "PelkoGames.DideDeduri.EOLM";

  struct GaugeData {
    static void Describe(engine::Type<GaugeData>& type);

    int multiplierCount = 0;
    engine::Ref<engine::Object> gauge;
    /// Its events call `SetMultiplier`.
    engine::Ref<engine::AnimationController> controller;
    /// With more texts than multipliers, they are mirrored.
    std::vector<engine::Ref<engine::ui::Text>> multipliersTexts;
  };

  static void Describe(engine::Type<UIEndOfLevelRewardMultiplier>& type);

  void SetMultipliers(std::vector<int> multipliers, std::vector<std::string> analyticsMultipliers);
  void Show();
  void Hide();
  engine::Routine ShowAndWaitForClaim();

  CurrencyData& Currency() const { return *currency; }
  int Multiplier() const { return multiplier->Value(); }
  State RewardState() const { return rewardState; }
  void SetSpeed(float speed) { animator->SetSpeed(speed); }
  void SetBaseAmount(int amount) { baseAmount->SetValue(amount); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void FillTexts(const GaugeData& gauge) const;
  /// Both buttons show the reward's currency.
  void RefreshCurrency();
  void MoveArrow();
  void StopArrow();
  void ShowButtons(bool shown) const;
  void SetMultiplier(int multiplierIndex);
  void GetGemsMultiplierReward();
  void Skip();
  engine::Routine GetReward(int amount, engine::Object* source);
  void OnRVNotRewarded();
  void OnBaseAmountChanged();

  engine::Ref<CurrencyData> currency;
  engine::Ref<sdk::IntScriptableData> baseAmount, multiplier, rewardAmount;
  engine::Ref<sdk::ScriptableEvent> onMultiplierShow, onMultiplierHide;
  bool hideOnAwake = true;
  std::shared_ptr<IEndOfLevelRewardMultiplierHandler> handler = std::make_shared<SendToWallet>();
  engine::Ref<engine::Animator> animator;
  engine::Ref<UIRewardVideoButton> rvButton;
  engine::Ref<engine::ui::CanvasGroup> rvCanvasGroup;
  engine::Ref<engine::ui::Image> rvButtonCurrencyIcon, skipButtonCurrencyIcon;
  engine::Ref<engine::Object> skipButtonGo;
  std::vector<GaugeData> gauges;

  std::vector<int> Multipliers;
  std::vector<std::string> AnalyticsMultipliers;
  int CurrentMultiplierIndex = 0;
  State rewardState = State::Waiting;
  float _timeOpened = 0;
};

}  // namespace game
