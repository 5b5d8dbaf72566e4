/*
 * Displays a power-up as an icon with its level, and opens a popup with its description on a
 * click. The pause screen hands each icon a definition and level through Init; the icon keeps both
 * and passes them to the single popup, which it reaches through the pause manager.
 */
#include "game/shell/hud/power_up_icon.h"

#include "engine/core/number_text.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/power_ups/upgrade_element.h"
#include "game/run/power_ups/upgrade_element_so.h"
#include "game/shell/hud/pause_ui_manager.h"

namespace game {

void PowerUpIcon::Describe(engine::Type<PowerUpIcon>& type) {
  type.Field("icon", &PowerUpIcon::icon);
  type.Field("levelTMP", &PowerUpIcon::levelTMP);
  type.Operation("OnClick_ShowAbilityDetails", &PowerUpIcon::OnClick_ShowAbilityDetails);
}

// A null definition hides the whole object and leaves the previous power-up and level stored until
// the next Init with a definition.
void PowerUpIcon::Init(UpgradeElementSO* definition, int powerUpLevel) {
  GetObject().SetActive(definition != nullptr);
  if (!definition) return;
  powerUpSO = definition;
  level = powerUpLevel;
  levelTMP->SetText(engine::NumberText(level));
  icon->SetSprite(definition->upgradeIcon);
}

void PowerUpIcon::OnClick_ShowAbilityDetails() {
  // Dereferences the stored definition, so Init must have received one before a click can arrive.
  References().PauseUIManager->PowerUpDetailPopup->Open(*powerUpSO, level);
}

void PowerUpDetailPopup::Describe(engine::Type<PowerUpDetailPopup>& type) {
  type.Field("icon", &PowerUpDetailPopup::icon);
  type.Field("description", &PowerUpDetailPopup::description);
  type.Field("level", &PowerUpDetailPopup::level);
  type.Operation("OnClick_Close", &PowerUpDetailPopup::OnClick_Close);
}

void PowerUpDetailPopup::Open(const UpgradeElementSO& powerUpSO, int powerUpLevel) {
  level->SetText(engine::NumberText(powerUpLevel));
  description->SetText(UpgradeElement::FormattedPowerupDescription(powerUpSO));
  icon->SetSprite(powerUpSO.upgradeIcon);
  // Activated last, so that the popup appears with its new contents already in place.
  GetObject().SetActive(true);
}

void PowerUpDetailPopup::OnClick_Close() { GetObject().SetActive(false); }

}  // namespace game
