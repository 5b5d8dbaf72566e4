#include "game/meta/inventory/single_turret_3d_preview_manager.h"

#include "engine/render/assets/material.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/object.h"

namespace game {

void SingleTurret3DPreviewManager::Describe(engine::Type<SingleTurret3DPreviewManager>& type) {
  type.Field("parent", &SingleTurret3DPreviewManager::parent);
  type.Field("Pedestal", &SingleTurret3DPreviewManager::Pedestal).Default("*");
  type.Field("rend", &SingleTurret3DPreviewManager::rend);
  type.Field("pedestalMaterials", &SingleTurret3DPreviewManager::pedestalMaterials);
}

void SingleTurret3DPreviewManager::SetVisual(TurretType turretType) {
  const auto rarity = static_cast<std::size_t>(turretType.rarity);
  if (rarity < pedestalMaterials.size()) rend->SetMaterial(pedestalMaterials[rarity]);
  Pedestal->SetVisual(turretType);
  parent->SetActive(true);
}

void SingleTurret3DPreviewManager::Close() { parent->SetActive(false); }

}  // namespace game
