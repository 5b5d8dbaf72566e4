/*
 * Fills a popup with one element for each defined turret in a world's drop pool. Opening shows the
 * popup, removes the elements of the last opening and builds new ones, each with the icon and
 * title of its turret's definition. Closing only hides the object, so its elements stay until the
 * next opening.
 */
#include "game/shell/menu/drop_display_popup.h"

#include "engine/core/log.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/worlds/chapter_manager.h"

namespace game {

void DropDisplayElement::Describe(engine::Type<DropDisplayElement>& type) {
  type.Field("icon", &DropDisplayElement::icon);
  type.Field("title", &DropDisplayElement::title);
}

void DropDisplayElement::Show(const TurretSO& turret) {
  icon->SetSprite(turret.icon);
  title->SetText(turret.title);
}

void DropDisplayPopup::Describe(engine::Type<DropDisplayPopup>& type) {
  type.Field("ChapterInfoNumber", &DropDisplayPopup::ChapterInfoNumber);
  type.Field("displayElementTemplate", &DropDisplayPopup::displayElementTemplate);
  type.Field("elementsParent", &DropDisplayPopup::elementsParent);
  type.Operation("OnClick_OpenPopup", &DropDisplayPopup::OnClick_OpenPopup);
  type.Operation("OnClick_Close", &DropDisplayPopup::OnClick_Close);
}

void DropDisplayPopup::OnClick_OpenPopup() {
  GetObject().SetActive(true);
  // The objects are destroyed before the list is cleared, since the list is what finds them;
  // otherwise a second opening would show old and new elements together.
  for (DropDisplayElement* element : displayElements) element->GetObject().Destroy();
  displayElements.clear();

  for (const TurretDropRate& drop : References().ChapterManager->TurretsDropPool(ChapterInfoNumber)) {
    const TurretSO* turret = References().turretManager->Definition(drop.turretType);
    // A drop without a definition is logged and skipped, so that the remaining turrets still
    // appear.
    if (!turret) {
      engine::Log::Error("World {} drops the turret {}, which has no definition.", ChapterInfoNumber,
                         drop.turretType.ToString());
      continue;
    }
    displayElements.emplace_back(displayElementTemplate->Instantiate<DropDisplayElement>(elementsParent))
        ->Show(*turret);
  }
}

void DropDisplayPopup::OnClick_Close() { GetObject().SetActive(false); }

}  // namespace game
