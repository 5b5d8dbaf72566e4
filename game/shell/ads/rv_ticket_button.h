#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace sdk {
struct AdInfo;
}  // namespace sdk

namespace game {

/// The button of every rewarded offer: it spends a ticket when the player has one, and otherwise plays a video.
/// Offers nest "prefabs/ads/rv_button". Once it has been shown, it grants a video's reward even while hidden.
class RVTicketButton final : public engine::Component {
 public:
  static void Describe(engine::Type<RVTicketButton>& type);

  /// Binds the offer, in place of any earlier one. While `condition` is false, a press only runs `cantWatchRVMethod`.
  /// Buttons that share a placement name tell their rewards apart by `uniqueRvPlacementID`.
  /// The functions are kept: what they capture must live as long as the button.
  void Initialize(std::string_view placementName, std::function<void()> rewardMethod,
                  std::function<bool()> condition = {}, std::function<void()> cantWatchRVMethod = {},
                  std::string_view uniqueRvPlacementID = {});
  /// What the offer would give, for an offer that can come to give nothing, such as a run that earned no token: while
  /// it gives nothing, a press spends no ticket and asks for no video. The offer hides itself by `GivesSomething`.
  void OfferOnlyWhile(std::function<bool()> givesSomething);
  bool GivesSomething() const { return !givesAnything || givesAnything(); }

  void OnClick_WatchRV();
  void OnClick_SpendTicket();
  bool CheckConditionToTriggerRV() const { return !conditionToTriggerRV || conditionToTriggerRV(); }
  void GetReward() const;

  engine::Ref<engine::ui::Button> button;
  /// A press was accepted: a ticket is spent, or a video was asked for. The reward has not been granted yet.
  engine::Event<> onAccepted;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnClick();
  /// False when the offer gives nothing, and, after telling the offer, when its condition does not hold.
  bool AskOffer() const;
  void ShowLook();
  void Events_onRewardedVideoAdRewardedEvent();
  void OnRewardedVideoAvailabilityChangedEvent(bool available, const sdk::AdInfo& ad);

  /// Shows a spinner until the fast rewarded unit has an ad, and no notice when there is none.
  bool waitForRVLoadingBehavior = false;
  bool InRunRV = false;
  engine::Ref<engine::Animator> noAdPopupAnimator;
  engine::Ref<engine::Object> ticketButtonVisuals;
  engine::Ref<engine::Object> rvButtonVisuals;

  std::string RV_Placement_Name;
  std::string _uniqueRvPlacementID;
  std::function<void()> onRewardGranted;
  std::function<bool()> conditionToTriggerRV;
  std::function<void()> onRVNotWatchable;
  std::function<bool()> givesAnything;
};

}  // namespace game
