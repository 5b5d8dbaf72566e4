#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/meta/currencies/currency_type.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Rectangle;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterRecapPopup;

/// One day of the login calendar.
class DailyRewardButton final : public engine::Component {
 public:
  struct DailyReward {
    static void Describe(engine::Type<DailyReward>& type);

    bool giveBoosters = false;
    Token tokenType = Token::Damage;
    /// Decides between gems and tokens, and which icons fly.
    CurrencyType animatedCurrencyType = CurrencyType::TokenDamage;
    int quantity = 0;
    engine::Ref<engine::ui::Rectangle> animationOrigin;
    engine::Ref<engine::ui::Text> textQuantity;
  };

  static void Describe(engine::Type<DailyRewardButton>& type);

  /// For every reward of the day.
  void SetRemoteDailyRewardQuantity(int quantity);
  void SetRewardCollectable(int currentDayToClaim, bool todayAlreadyClaimed);
  void SetRewardCollected();
  void OnClick_CollectReward();

  engine::Event<> onRewardClaimed;

 private:
  void ShowQuantities() const;
  void ShowState(bool isCollectable, bool isCollected) const;
  void ClaimReward(const DailyReward& reward) const;

  int DayNumber = 1;
  engine::Ref<engine::ui::Image> imageDefault;
  engine::Ref<engine::ui::Image> imageCollectable;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> textGainTotal;
  engine::Ref<engine::Object> greenCheck;
  engine::Ref<engine::Sprite> spriteCollected;
  std::vector<DailyReward> rewards;
  engine::Ref<BoosterRecapPopup> boosterRecapPopup;

  bool rewardCollected = false;
  /// When the day was judged due, which its payment is dated no earlier than.
  engine::LocalTime offeredAt;
};

}  // namespace game
