#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/meta/currencies/currency_type.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ExpeditionRewardPopup;

struct DailyChestReward {
  static void Describe(engine::Type<DailyChestReward>& type);

  RewardType rewardType = RewardType::Gem;
  int quantity = 0;
};

/// The day's XP, which missions pay, and the chests along its bar.
class DailyXPManager final : public engine::Component {
 public:
  struct ChestRewardList {
    static void Describe(engine::Type<ChestRewardList>& type);

    /// Of the dearest next upgrade on each track.
    float softCurrencyMultiplier = 0;
    std::vector<DailyChestReward> rewardList;
  };

  static void Describe(engine::Type<DailyXPManager>& type);

  void SetXP(int amount);
  void AddXP(int amount);
  /// Also closes the chests.
  void ResetXP();
  /// Grants the chest's rewards and shows them.
  void ClaimRewardPopup(int chestIndex);

  engine::Event<> onDailyXPChanged;

 private:
  void OnStart() override;

  void ShowXP(float seconds);

  /// Small, medium, big.
  std::vector<ChestRewardList> chestRewardsLists;
  engine::Ref<engine::ui::Slider> bar;
  engine::Ref<engine::ui::Text> counter;
  engine::Ref<ExpeditionRewardPopup> rewardPopup;
};

/// A chest on the XP bar. Once the XP reaches it, it shakes and opens by itself.
class UIDailyChest final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDailyChest>& type);

  void SetOpenClosedState();
  void OnClick_SelectChest();

 private:
  void OnStart() override;

  bool CanBeClaimed() const;

  int chestIndex = 0;
  int xpNeeded = 0;
  engine::Ref<game::DailyXPManager> DailyXPManager;
  engine::Ref<engine::Object> chestOpen;
  engine::Ref<engine::Object> chestClosed;
  engine::Ref<engine::Animator> chestAnimator;
};

}  // namespace game
