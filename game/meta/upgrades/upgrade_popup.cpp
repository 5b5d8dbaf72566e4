/*
 * Fills a turret's card and keeps its level up to date. Open is the full path: it remembers the
 * turret, fills the card and the upgrade rows, and then shows the object. InitInfoPanel can also
 * be used alone, for a card without rows. Later upgrades arrive through the event of
 * UpgradeManager and rewrite only the level text.
 */
#include "game/meta/upgrades/upgrade_popup.h"

#include <fmt/format.h>

#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/inventory/by_rarity.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/upgrades/turret_permanent_upgrade_element.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void UpgradePopup::Describe(engine::Type<UpgradePopup>& type) {
  type.Field("rarityBackgroundImage", &UpgradePopup::rarityBackgroundImage);
  type.Field("rarityNameImage", &UpgradePopup::rarityNameImage);
  type.Field("rarityBackgroundSprite_Common", &UpgradePopup::rarityBackgroundSprite_Common);
  type.Field("rarityBackgroundSprite_Rare", &UpgradePopup::rarityBackgroundSprite_Rare);
  type.Field("rarityBackgroundSprite_Epic", &UpgradePopup::rarityBackgroundSprite_Epic);
  type.Field("rarityBackgroundSprite_Legendary", &UpgradePopup::rarityBackgroundSprite_Legendary);
  type.Field("rarityNameSprite_Common", &UpgradePopup::rarityNameSprite_Common);
  type.Field("rarityNameSprite_Rare", &UpgradePopup::rarityNameSprite_Rare);
  type.Field("rarityNameSprite_Epic", &UpgradePopup::rarityNameSprite_Epic);
  type.Field("rarityNameSprite_Legendary", &UpgradePopup::rarityNameSprite_Legendary);
  type.Field("turretName", &UpgradePopup::turretName);
  type.Field("turretLevel", &UpgradePopup::turretLevel);
  type.Field("turretWorld", &UpgradePopup::turretWorld);
  type.Field("turretRarity", &UpgradePopup::turretRarity);
  type.Field("turretDescription", &UpgradePopup::turretDescription);
  type.Field("elementalEffect", &UpgradePopup::elementalEffect);
  type.Field("elementImage", &UpgradePopup::elementImage);
  type.Field("turretElement", &UpgradePopup::turretElement);
  type.Field("upgrades", &UpgradePopup::upgrades);
  type.Operation("OnClick_Close", &UpgradePopup::OnClick_Close);
}

void UpgradePopup::OnCreate() {
  // Needs the UpgradeManager to exist already, which is why that component is given an earlier
  // creation order.
  UpgradeManager::Instance()->onTurretUpgraded.Subscribe(this, &UpgradePopup::OnTurretUpgraded);
}

void UpgradePopup::OnTurretUpgraded(TurretType turretType) {
  // The event is raised for whichever turret was upgraded, so one that is not on this card must
  // not change its text.
  if (IsLive() && turretType == currentTurretType) ShowLevel(turretType);
}

void UpgradePopup::Open(TurretType turretType) {
  // Only Open sets this. A card filled through InitInfoPanel alone does not start to follow the
  // upgrades of its turret.
  currentTurretType = turretType;
  // Passing true takes ownership for granted; a turret that is not owned would show "Level 0".
  InitInfoPanel(turretType, true);
  // Does nothing on a card that has no rows.
  for (TurretPermanentUpgradeElement* row : upgrades) row->UpdateUI(false);
  GetObject().SetActive(true);
  if (Progress().onboardingStep == NewOnboardingManager::AskToOpenUpgradeTab) References().newOnboarding->NextStep();
  StudioAnalytics::UA::TrackActivityMilestones(StudioAnalytics::UA::OpenMenuTurretUpgradeActivity);
}

void UpgradePopup::InitInfoPanel(TurretType turretType, bool turretOwned) {
  const TurretSO* turret = References().turretManager->Definition(turretType);
  // Without a definition nothing is touched: the texts, the images and the preview stay as they
  // were.
  if (!turret) return;
  References().SingleTurret3DPreviewManager->SetVisual(turretType);

  // The rarity is part of the turret's type, so the frame, the name image and the text below are
  // chosen without the definition.
  rarityBackgroundImage->SetSprite(ByRarity(turretType.rarity, rarityBackgroundSprite_Common,
                                            rarityBackgroundSprite_Rare, rarityBackgroundSprite_Epic,
                                            rarityBackgroundSprite_Legendary));
  rarityNameImage->SetSprite(ByRarity(turretType.rarity, rarityNameSprite_Common, rarityNameSprite_Rare,
                                      rarityNameSprite_Epic, rarityNameSprite_Legendary));
  turretRarity->SetText(engine::EnumName(turretType.rarity));
  turretName->SetText(turret->title);
  turretDescription->SetText(turret->description);
  // The index counts from 0, so index 0 reads "World 1".
  turretWorld->SetText(fmt::format("World {}", References().ChapterManager->TurretWorldIndex(turretType) + 1));
  if (turretOwned) ShowLevel(turretType);

  // Zero stands for no special damage and hides the effect object. The icon and the name are set
  // in either case.
  elementalEffect->SetActive(turret->stats.specialDamageType != 0);
  elementImage->SetSprite(turret->elementIcon);
  turretElement->SetText(turret->ElementalName());
}

void UpgradePopup::ShowLevel(TurretType turretType) {
  // The level shown is the sum over the three tracks: levels 4, 2 and 1 read "Level 7". Both the
  // first fill and the later updates come through here, so their wording stays the same.
  turretLevel->SetText(fmt::format("Level {}", UpgradeManager::Instance()->GetTotalLevel(turretType)));
}

void UpgradePopup::OnClick_Close() {
  GetObject().SetActive(false);
  // InitInfoPanel put the turret on the preview, so closing the card has to close the preview as
  // well.
  References().SingleTurret3DPreviewManager->Close();
}

}  // namespace game
