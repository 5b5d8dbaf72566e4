#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/meta/expeditions/expedition_reward.h"
#include "game/meta/expeditions/length.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ExpeditionData;
class ExpeditionRewardPopup;
class RVTicketButton;

/// "02h 05min", "05min 07s" or "42s". Whole days are left out.
std::string ExpeditionTimeText(engine::TimeSpan time);

/// One slot of the expeditions' popup: idle, out, or back with a reward. It runs by the calendar, so also while the
/// app is closed. A launch is free only while no other expedition is out or unclaimed.
class ExpeditionElement final : public engine::Component {
 public:
  static void Describe(engine::Type<ExpeditionElement>& type);

  std::string PlacementName() const;
  std::string PlacementReduceTimebyHalfName() const { return PlacementName() + "_REDUCETIMEBYHALF"; }

  ExpeditionData& Data() const;
  engine::TimeSpan TimeRemaining() const;
  bool IsRunning() const;
  bool Completed() const;

  void OnClick_Launch();
  void OnClick_ClaimRewards();
  void HalveTimeRemaining();

  static engine::Event<>& onNumberOfOngoingExpeditionsChanged();

 private:
  void OnStart() override;
  void OnEnable() override;

  engine::Routine KeepTime();
  void SetDisplayState();
  void RefreshTimeRemaining();

  engine::Ref<game::ExpeditionRewardPopup> ExpeditionRewardPopup;
  Length length = Length::Short;
  /// Its index in the save.
  int expeditionSlot = 0;
  float durationInHours = 1;
  ExpeditionReward rewards;
  engine::Ref<RVTicketButton> RVButton;
  engine::Ref<RVTicketButton> RVReduceTimebyHalfExpeditionTimeButton;
  engine::Ref<engine::ui::Text> timeRemainingTMP;
  engine::Ref<engine::Object> timeRemainingDisplay;
  engine::Ref<engine::Object> durationDisplay;
  engine::Ref<engine::Object> claimDisplay;
  engine::Ref<engine::Object> launchButton;
  engine::Ref<engine::Object> claimButton;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::Sprite> lightBG;
  engine::Ref<engine::Sprite> darkBG;
  engine::Ref<engine::ui::Slider> bar;
};

}  // namespace game
