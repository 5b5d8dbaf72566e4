#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/data/enum_info.h"
#include "engine/scene/component.h"
#include "game/shell/offers/countdown_dial.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace game {

class RVTicketButton;

/// Appears now and then in a run, and for a short time offers to double damage, fire rate or token drops. It cycles
/// through cooldown, offer and boost while it is shown; hiding it ends the boosts.
class TimedRVButton final : public engine::Component {
 public:
  enum class TimedRVType { Damage, FireRate, TokenDropRate };

  static void Describe(engine::Type<TimedRVButton>& record);

  std::string PlacementName() const;
  /// Asks for the video without looking at the player's tickets.
  bool TryShowRewardVideo();
  void OnClick() { TryShowRewardVideo(); }
  /// The reward. It starts the boost from any part of the cycle.
  void StartBuff();

 private:
  enum class Phase { kCooldown, kProposal, kBuff };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  engine::Routine EnterCooldown(float duration);
  engine::Routine ProposeBonus(float duration);
  engine::Routine BuffDuration(float duration);
  /// Goes on past its end while the tutorial holds timed offers back. When asked, it ends early once the offer would
  /// give nothing.
  engine::Routine CountDown(float duration, bool whileItGivesSomething = false);
  void EndCycle();
  void ShowPhase(Phase phase);
  void HideAtOnce();

  TimedRVType type = TimedRVType::Damage;
  /// In real seconds. The first cooldown is drawn from this range.
  engine::Vec2 startDelayInterval{0};
  float cooldown = 0;
  float proposalDuration = 0;
  float buffDuration = 0;
  bool cooldownAndRepropose = true;
  CountdownDial dial;
  /// The video or ticket icon.
  engine::Ref<engine::Object> priceIcon;
  engine::Ref<engine::Object> pivot;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::Animator> pivotAnimator;
  engine::Ref<engine::Object> starsFX;
  engine::Ref<RVTicketButton> ticketButton;
};

inline engine::EnumInfo DescribeEnum(TimedRVButton::TimedRVType) {
  return {"TimedRVType", {"Damage", "FireRate", "TokenDropRate"}};
}

}  // namespace game
