#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/meta/currencies/token.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RVTicketButton;
class UIStars;

/// A row of the upgrade popup: one track of the turret that is selected in the inventory.
class TurretPermanentUpgradeElement final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretPermanentUpgradeElement>& type);

  /// Redraws the row from the save. After an upgrade, a new star flies in.
  void UpdateUI(bool calledOnUpgrade);
  /// A rewarded upgrade is free, and goes to the turret that was selected when the offer was pressed.
  void OnClick_Upgrade(bool rewarded);

 private:
  static constexpr int kLevelsPerStar = 10;

  void OnStart() override { UpdateUI(false); }

  void Init();
  void RV_Upgrade() { OnClick_Upgrade(true); }
  std::string RV_Placement_Name() const;
  static TurretType CurrentlySelectedTurret();

  void ShowLevel(int level, bool calledOnUpgrade);
  std::string ValueText(float value) const;
  bool IsAffordable() const;
  /// Shows the way to pay that is open: tokens, the rewarded offer or none.
  void CheckIfAffordable();
  void TrySendSuggestedRewardedAdEvent() const;

  Token tokenType = Token::Damage;
  std::array<engine::Ref<engine::Object>, kLevelsPerStar> segments;
  /// The badges of one to five stars.
  engine::Ref<UIStars> Star1;
  engine::Ref<UIStars> Star2;
  engine::Ref<UIStars> Star3;
  engine::Ref<UIStars> Star4;
  engine::Ref<UIStars> Star5;
  engine::Ref<engine::ui::Text> priceTMP;
  engine::Ref<engine::ui::Text> incrementTMP;
  engine::Ref<engine::ui::Text> currentValueTMP;
  engine::Ref<engine::Object> buttonDefault;
  engine::Ref<engine::Object> buttonRV;
  engine::Ref<engine::Object> buttonMAX;
  engine::Ref<RVTicketButton> ticketButton;
  engine::Ref<engine::ui::Image> buttonImage;
  engine::Ref<engine::Sprite> greenImage;
  engine::Ref<engine::Sprite> greyImage;
  engine::Ref<engine::Object> arrow;

  bool Initialized = false;
  int m_currentPrice = -1;
  TurretType rewardedTurret;
};

}  // namespace game
