/*
 * Declares the row that stands for one mission in the panel. The row holds no progress of its own:
 * it reads the mission, redraws on the mission's events and passes the player's choices on. It
 * neither moves nor destroys itself but raises events carrying its own pointer, and the panel that
 * listens reorders, refills or removes it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class MissionBase;
class RVTicketButton;
class UIUseCurrencyButton;

/// One row of the missions' panel, with the ways to claim, skip or replace its mission.
class UIDailyMission final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDailyMission>& type);

  /// The panel gives a row its mission as soon as it has made it.
  MissionBase& Mission() const { return *_mission; }
  // May be called again on a row in use; the row then lets go of its former mission's events.
  void SetMission(std::shared_ptr<MissionBase> mission);

  // A press on the claim button passes false, and a paid or watched skip passes true.
  void Claim(bool force);
  /// Raises `Hidden` at the end of its animation.
  void Hide();
  void PopIn();

  void OnClick_Claim();
  void OnSkippedWithRV();
  void OnSkippedWithCurrency();
  void OnReplacedWithRV();
  void OnReplacedWithCurrency();
  void OnClaimedAnimationOver() { Hidden.Raise(this); }

  // Raised after the mission has been asked to pay, so listeners can read its new state.
  engine::Event<UIDailyMission*> Claimed;
  engine::Event<UIDailyMission*> Hidden;
  // Raised while the row still holds the mission to be replaced, which the listener takes from
  // Mission().
  engine::Event<UIDailyMission*> Replaced;

 private:
  void OnCreate() override;

  void Refresh();
  void RefreshReward() const;
  void RefreshProgress() const;
  void RefreshCosts() const;
  void RefreshActions() const;
  void Analytics(std::string_view action) const;
  void AnalyticsCurrency(std::string_view type, const UIUseCurrencyButton& paid) const;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> rewardBackground;
  engine::Ref<engine::Sprite> rewardBackgroundGrey;
  // Shown once the mission is completed; the grey one serves until then.
  engine::Ref<engine::Sprite> rewardBackgroundBlue;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  // Also hides an amount of 0, since only amounts above 1 are shown.
  bool hideRewardAmountIfOne = true;
  engine::Ref<engine::ui::Slider> progressionBarFill;
  engine::Ref<engine::ui::Text> progressionText;
  engine::Ref<engine::Object> isCompletedCheck;
  engine::Ref<engine::Object> claim;
  engine::Ref<engine::Object> claimed;
  engine::Ref<RVTicketButton> skipWithRvTicketButton;
  engine::Ref<UIUseCurrencyButton> skipWithCurrencyButton;
  engine::Ref<RVTicketButton> replaceWithRvButton;
  engine::Ref<UIUseCurrencyButton> replaceWithCurrencyButton;
  engine::Color inProgressBackgroundColor;
  engine::Color completedBackgroundColor;
  engine::Color claimedBackgroundColor;

  // Shared, so the mission lives at least as long as the row shows it.
  std::shared_ptr<MissionBase> _mission;
};

}  // namespace game
