/*
 * Fills one card of the power-up window and applies its upgrade when it is taken. SetElement binds
 * a definition and resets the card, SetUI draws it from the PowerUpManager's present state, and
 * Upgrade raises the power-up in that manager. A pick then redraws the card and tells the window,
 * while a reward stops after the upgrade. SetElement has to come first, since UpgradeType and
 * SetUI read the definition that it stores.
 */
#include "game/run/power_ups/upgrade_element.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/power_ups/power_up_window.h"
#include "game/shell/ads/ads_manager.h"
#include "sdk/services/static_events.h"

namespace game {
namespace {

using engine::NumberText;

constexpr char kNoText[] = "-";

/// What the power-up does `offset` levels, 0 or 1, above its present one.
std::string EffectText(const UpgradeElementSO& definition, int offset) {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  const PowerUpTypes type = definition.upgradeType;
  const std::string& name = definition.upgradeName;
  // Called only in the cases that print a chance, so the other types never query one.
  const auto chance = [&] {
    return NumberText(offset == 0 ? powerUps.UpgradeChance(type) : powerUps.GetNextValue(type));
  };

  switch (type) {
    case PowerUpTypes::slowDebuff:
      // The value is the factor that is left, so 0.75 reads as 25%. The cast drops any fraction of
      // a percent.
      return fmt::format("{} {}%", name, static_cast<int>((1 - powerUps.SlowDebuff(offset)) * 100));
    case PowerUpTypes::attackBoost:
      return fmt::format("{} {}", name, powerUps.BoostAttack(offset));
    case PowerUpTypes::fireRateBoost:
      return fmt::format("{} {}/s", name, engine::FixedText(powerUps.BoostFireRate(offset), 1));
    case PowerUpTypes::healthBoost:
      return fmt::format("{} {}%", name, NumberText(powerUps.BoostHealth(offset)));
    case PowerUpTypes::boxesBoost:
      return fmt::format("{} {}", name, powerUps.BonusAmmoDrop(offset));
    case PowerUpTypes::tokenBoost:
      return fmt::format("{}% chance to drop +{} tokens", chance(), powerUps.BonusTokenDrop(offset));
    case PowerUpTypes::berserkerAttack:
      return fmt::format("{} {}", name, powerUps.BerserkerBoostAttack(offset));
    case PowerUpTypes::berserkerSpeed:
      // This type has no figure to show: at its present level the text is a dash, for the next
      // level just the name.
      return offset == 0 ? kNoText : name;
    default:
      return fmt::format("{}% {}", chance(), name);
  }
}

}  // namespace

void UpgradeElement::Describe(engine::Type<UpgradeElement>& type) {
  type.Field("icon", &UpgradeElement::icon);
  type.Field("header", &UpgradeElement::header);
  type.Field("levelText", &UpgradeElement::levelText);
  type.Field("nameText", &UpgradeElement::nameText);
  type.Field("upgradeButton", &UpgradeElement::upgradeButton);
  type.Field("maxedUI", &UpgradeElement::maxedUI);
  type.Field("alreadyPickedIcon", &UpgradeElement::alreadyPickedIcon);
  type.Field("canvasGroup", &UpgradeElement::canvasGroup);
  type.Operation("Upgrade", &UpgradeElement::Upgrade);
}

std::string UpgradeElement::FormattedPowerupDescription(const UpgradeElementSO& definition) {
  return EffectText(definition, 0);
}

void UpgradeElement::OnCreate() {
  // Each card hears every rewarded video, so UpgradeWithRV has to sort out the ones meant for it.
  sdk::Events::onRewardedVideoAdRewardedEvent.Subscribe(this, &UpgradeElement::UpgradeWithRV);
}

PowerUpTypes UpgradeElement::UpgradeType() const { return upgrade->upgradeType; }

void UpgradeElement::SetElement(UpgradeElementSO& definition) {
  upgrade = &definition;
  upgradedThisWave = false;
  SetUI(/*alreadyPicked=*/false);

  // A tween still running on the group could overwrite the alpha set below.
  engine::tween::Kill(canvasGroup);
  canvasGroup->SetAlpha(1);
  canvasGroup->SetInteractable(true);
  GetObject().SetActive(true);
}

void UpgradeElement::SetUI(bool alreadyPicked) {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  const bool maxed = powerUps.PowerUpMaxed(UpgradeType());
  icon->SetSprite(upgrade->upgradeIcon);
  header->SetColor(upgrade->buttonColor);
  // The index counts from 0, so index 2 reads "Level 3". After a pick the text stays as it was
  // dealt, because Upgrade has already run by then.
  if (!alreadyPicked) levelText->SetText(fmt::format("Level {}", powerUps.GetUpgradeIndex(UpgradeType()) + 1));
  nameText->SetText(maxed ? kNoText : EffectText(*upgrade, 1));
  alreadyPickedIcon->SetActive(alreadyPicked);
  upgradeButton->SetInteractable(!alreadyPicked);
  maxedUI->SetActive(maxed);
}

void UpgradeElement::Upgrade(bool rewarded) {
  // The flag is set before anything else happens, so a second click, or a reward after a pick,
  // does nothing until SetElement clears it.
  if (std::exchange(upgradedThisWave, true)) return;
  PowerUpManager::Instance()->Upgrade(UpgradeType());
  if (rewarded) return;
  SetUI(/*alreadyPicked=*/true);
  // Comes last, so that the window finds the upgrade applied and IsTaken true.
  PowerUpWindow::Instance()->OnCardPicked();
}

void UpgradeElement::UpgradeWithRV() {
  // The ad's name must be the type's enum name followed by "_Upgrade_RV"; other rewards are
  // ignored.
  if (IsLive() && AdsManager::adName() == fmt::format("{}_Upgrade_RV", engine::EnumName(UpgradeType()))) Upgrade(true);
}

}  // namespace game
