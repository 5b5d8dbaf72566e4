/*
 * Fills the equip slots' pedestals on creation, then changes a single one whenever the VIP manager
 * announces a newly equipped turret. It also trades the run's directional light for the stage's.
 */
#include "game/meta/inventory/turret_3d_preview_manager.h"

#include "game/meta/vip/vip_manager.h"
#include "game/run/combat/turrets/turret_visual_selector.h"

namespace game {

void Turret3DPreviewManager::Describe(engine::Type<Turret3DPreviewManager>& type) {
  // After the roster, which fills the first slot of a new player.
  type.Order(50);
  type.Field("Pedestals", &Turret3DPreviewManager::Pedestals);
  type.Field("TurretDirectionalLight", &Turret3DPreviewManager::TurretDirectionalLight);
  type.Field("InGameDirectionalLight", &Turret3DPreviewManager::InGameDirectionalLight);
}

void Turret3DPreviewManager::OnCreate() {
  for (TurretPedestal* pedestal : Pedestals) pedestal->SetVisual();
  VIPManager::onTurretEquippedChanged().Subscribe(this, &Turret3DPreviewManager::ShowOnPedestal);
}

// `index` must be 0 to 2, a place in `Pedestals`. It goes straight to the selector, so the turret
// changes without the spin seen in `OnCreate`.
void Turret3DPreviewManager::ShowOnPedestal(TurretType turretType, int index) {
  Pedestals[index]->Visual->SetVisual(turretType, engine::Layer::Named("InventoryPreview"));
}

void Turret3DPreviewManager::SetLit(bool lit) {
  TurretDirectionalLight->SetActive(lit);
  InGameDirectionalLight->SetActive(!lit);
}

}  // namespace game
