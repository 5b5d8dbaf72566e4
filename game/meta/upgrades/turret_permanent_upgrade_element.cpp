/*
 * Draws one upgrade track of the selected turret and carries out its upgrades. UpdateUI reads
 * level, value and price from UpgradeManager, and CheckIfAffordable then picks the button from the
 * price it stored. A press with tokens and a finished rewarded offer both end in OnClick_Upgrade,
 * which upgrades, charges if needed and redraws. The turret is looked up on each call, except that
 * a rewarded upgrade uses the one noted in rewardedTurret.
 */
#include "game/meta/upgrades/turret_permanent_upgrade_element.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/number_text.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/upgrades/ui_stars.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "sdk/services/tracking/analytics.h"

namespace game {

void TurretPermanentUpgradeElement::Describe(engine::Type<TurretPermanentUpgradeElement>& type) {
  using Self = TurretPermanentUpgradeElement;
  type.Field("tokenType", &Self::tokenType);
  type.Field("segments", &Self::segments);
  type.Field("Star1", &Self::Star1);
  type.Field("Star2", &Self::Star2);
  type.Field("Star3", &Self::Star3);
  type.Field("Star4", &Self::Star4);
  type.Field("Star5", &Self::Star5);
  type.Field("priceTMP", &Self::priceTMP);
  type.Field("incrementTMP", &Self::incrementTMP);
  type.Field("currentValueTMP", &Self::currentValueTMP);
  type.Field("buttonDefault", &Self::buttonDefault);
  type.Field("buttonRV", &Self::buttonRV);
  type.Field("buttonMAX", &Self::buttonMAX);
  type.Field("ticketButton", &Self::ticketButton).Default("*");
  type.Field("buttonImage", &Self::buttonImage);
  type.Field("greenImage", &Self::greenImage);
  type.Field("greyImage", &Self::greyImage);
  type.Field("arrow", &Self::arrow);
  type.Operation("OnClick_Upgrade", &Self::OnClick_Upgrade);
}

void TurretPermanentUpgradeElement::Init() {
  // UpdateUI calls this on each redraw; exchange returns the old flag, so the ticket button is set
  // up only the first time.
  if (std::exchange(Initialized, true)) return;
  // The reward may come after the selection has changed or gone.
  const auto noteTurret = [this] {
    rewardedTurret = CurrentlySelectedTurret();
    return true;
  };
  ticketButton->Initialize(
      RV_Placement_Name(), [this] { RV_Upgrade(); }, noteTurret);
}

std::string TurretPermanentUpgradeElement::RV_Placement_Name() const {
  return fmt::format("{}_Upgrade_RV", engine::EnumName(tokenType));
}

TurretType TurretPermanentUpgradeElement::CurrentlySelectedTurret() {
  const InventoryWeaponButton* selected = InventoryWeaponButton::CurrentlySelectedWeapon();
  // With nothing selected the answer is TurretType::None, which callers pass on like any other
  // turret.
  return selected ? selected->turretType : TurretType::None;
}

void TurretPermanentUpgradeElement::UpdateUI(bool calledOnUpgrade) {
  Init();
  const UpgradeManager& upgrades = *UpgradeManager::Instance();
  const TurretType turret = CurrentlySelectedTurret();
  const float current = upgrades.GetCurrentValue(tokenType, turret);
  ShowLevel(upgrades.GetUpgradeIndex(tokenType, turret), calledOnUpgrade);
  currentValueTMP->SetText(ValueText(current));

  const bool isMaxed = upgrades.UpgradeMaxed(tokenType, turret);
  buttonMAX->SetActive(isMaxed);
  // A maxed track has no next price or value, so the row stops here with both paying buttons
  // hidden. For other tracks CheckIfAffordable sets both again, which brings them back when the
  // selection moves off a maxed turret.
  if (isMaxed) {
    buttonDefault->SetActive(false);
    buttonRV->SetActive(false);
    incrementTMP->SetText("");
    return;
  }
  // Stored because IsAffordable compares the token balance with this field, so it must be set
  // before CheckIfAffordable runs.
  m_currentPrice = upgrades.GetPermanentUpgradePrice(tokenType, turret);
  priceTMP->SetText(fmt::format("{}<sprite=0>", m_currentPrice));
  incrementTMP->SetText("+" + ValueText(upgrades.GetNextValue(tokenType, turret) - current));
  CheckIfAffordable();
}

// A full row of segments turns into a star only with the level after it.
void TurretPermanentUpgradeElement::ShowLevel(int level, bool calledOnUpgrade) {
  // Subtracting 1 keeps a full row lit: level 10 gives 0 stars and 10 segments, level 11 gives 1
  // star and 1 segment. Level 0 also works, as -1 / 10 truncates to 0 and no segment is lit.
  const int starCount = (level - 1) / kLevelsPerStar;
  const int litSegments = level - starCount * kLevelsPerStar;
  int stars = 0;
  for (UIStars* badge : {Star1, Star2, Star3, Star4, Star5}) {
    // At most one badge shows, the one whose position equals starCount. A single lit segment after
    // an upgrade means that the star has just been earned, as at level 11 or 21, so only then does
    // it animate.
    badge->Display(++stars == starCount, calledOnUpgrade && litSegments == 1);
  }
  for (int segment = 0; segment < kLevelsPerStar; ++segment) segments[segment]->SetActive(segment < litSegments);
}

std::string TurretPermanentUpgradeElement::ValueText(float value) const {
  // Fire rate is shown with two decimals, damage with one and the rest with none; UpdateUI formats
  // the increment the same way, so 1.25 rising to 1.5 reads "+0.25/s".
  if (tokenType == Token::FireRate) return engine::FixedText(value, 2) + "/s";
  return engine::FixedText(value, tokenType == Token::Damage ? 1 : 0);
}

bool TurretPermanentUpgradeElement::IsAffordable() const {
  return TokenManager::Instance()->HasTokens(m_currentPrice, tokenType);
}

void TurretPermanentUpgradeElement::CheckIfAffordable() {
  const bool isAffordable = IsAffordable();
  const bool offersVideo = !isAffordable && DVR::RV_UPGRADE_SCREEN();
  buttonRV->SetActive(offersVideo);
  // Exactly one of the two buttons shows. Without the video offer an unaffordable upgrade keeps
  // the default button, with the grey sprite and no arrow.
  buttonDefault->SetActive(!offersVideo);
  buttonImage->SetSprite(isAffordable ? greenImage : greyImage);
  arrow->SetActive(isAffordable);
}

void TurretPermanentUpgradeElement::OnClick_Upgrade(bool rewarded) {
  UpgradeManager& upgrades = *UpgradeManager::Instance();
  const TurretType turret = rewarded ? rewardedTurret : CurrentlySelectedTurret();
  // A rewarded upgrade skips the token check but not the maximum, since the turret may have been
  // maxed after the offer was pressed.
  if (upgrades.UpgradeMaxed(tokenType, turret) || (!rewarded && !upgrades.CanAffordUpgrade(tokenType, turret))) return;

  // Read before Upgrade, because the price belongs to the current level and the charge must be for
  // the step being bought.
  const int price = upgrades.GetPermanentUpgradePrice(tokenType, turret);
  upgrades.Upgrade(tokenType, turret);
  if (!rewarded) {
    TokenManager::Instance()->OnTokenChanged(-price, sdk::ResourceFlowType::Sink, "upgrade",
                                             engine::EnumName(tokenType), tokenType);
  }
  // If the selection has moved on during a rewarded offer, the row shows another turret, and
  // redrawing it as upgraded could animate a star it has not just earned. The charge above comes
  // first so that the redraw judges the next price by the remaining tokens.
  if (turret == CurrentlySelectedTurret()) {
    UpdateUI(true);
    TrySendSuggestedRewardedAdEvent();
  }

  MenuUiManager& menu = *References().MenuUIManager;
  menu.CheckNotificationStatus();
  // At this onboarding step the rating prompt waits until the menu finds nothing more that the
  // player can afford.
  if (Progress().onboardingStep == NewOnboardingManager::AskToStartNewRun && !menu.CanAffordSomething()) {
    menu.TryShowAppRatings("Onboarding");
  }
}

void TurretPermanentUpgradeElement::TrySendSuggestedRewardedAdEvent() const {
  if (!IsAffordable()) sdk::Analytics::RewardedAdSuggested(RV_Placement_Name());
}

}  // namespace game
