#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TurretPermanentUpgradeElement;

/// A turret's card with its 3D preview. "prefabs/upgrades/turret_info" is the card alone; the inventory's popup adds
/// the three upgrade rows.
class UpgradePopup final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradePopup>& type);

  void Open(TurretType turretType);
  /// Fills the card and puts the turret on the preview's pedestal. Only an owned turret shows a level.
  void InitInfoPanel(TurretType turretType, bool turretOwned);
  void OnClick_Close();

 private:
  void OnCreate() override;
  void OnTurretUpgraded(TurretType turretType);
  void ShowLevel(TurretType turretType);

  engine::Ref<engine::ui::Image> rarityBackgroundImage;
  engine::Ref<engine::ui::Image> rarityNameImage;
  engine::Ref<engine::Sprite> rarityBackgroundSprite_Common;
  engine::Ref<engine::Sprite> rarityBackgroundSprite_Rare;
  engine::Ref<engine::Sprite> rarityBackgroundSprite_Epic;
  engine::Ref<engine::Sprite> rarityBackgroundSprite_Legendary;
  engine::Ref<engine::Sprite> rarityNameSprite_Common;
  engine::Ref<engine::Sprite> rarityNameSprite_Rare;
  engine::Ref<engine::Sprite> rarityNameSprite_Epic;
  engine::Ref<engine::Sprite> rarityNameSprite_Legendary;
  engine::Ref<engine::ui::Text> turretName;
  engine::Ref<engine::ui::Text> turretLevel;
  engine::Ref<engine::ui::Text> turretWorld;
  engine::Ref<engine::ui::Text> turretRarity;
  engine::Ref<engine::ui::Text> turretDescription;
  engine::Ref<engine::Object> elementalEffect;
  engine::Ref<engine::ui::Image> elementImage;
  engine::Ref<engine::ui::Text> turretElement;
  std::vector<engine::Ref<TurretPermanentUpgradeElement>> upgrades;

  TurretType currentTurretType;
};

}  // namespace game
