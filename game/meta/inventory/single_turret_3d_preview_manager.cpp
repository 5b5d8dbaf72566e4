/*
 * Stages one turret at a time: `SetVisual` dresses the stand by rarity and puts the model on it,
 * and `Close` takes the whole stage away.
 */
#include "game/meta/inventory/single_turret_3d_preview_manager.h"

#include "engine/render/assets/material.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/object.h"
#include "game/meta/inventory/by_rarity.h"

namespace game {

void SingleTurret3DPreviewManager::Describe(engine::Type<SingleTurret3DPreviewManager>& type) {
  type.Field("parent", &SingleTurret3DPreviewManager::parent);
  type.Field("Pedestal", &SingleTurret3DPreviewManager::Pedestal).Default("*");
  type.Field("rend", &SingleTurret3DPreviewManager::rend);
  type.Field("pedestalCommon", &SingleTurret3DPreviewManager::pedestalCommon);
  type.Field("pedestalRare", &SingleTurret3DPreviewManager::pedestalRare);
  type.Field("pedestalEpic", &SingleTurret3DPreviewManager::pedestalEpic);
  type.Field("pedestalLegendary", &SingleTurret3DPreviewManager::pedestalLegendary);
}

void SingleTurret3DPreviewManager::SetVisual(TurretType turretType) {
  rend->SetMaterial(ByRarity(turretType.rarity, pedestalCommon, pedestalRare, pedestalEpic, pedestalLegendary));
  // The overload with a type shows any turret, equipped or not; the one without arguments would
  // show the turret of the pedestal's slot.
  Pedestal->SetVisual(turretType);
  // Last, so that the stage appears with its new material and model in place.
  parent->SetActive(true);
}

void SingleTurret3DPreviewManager::Close() { parent->SetActive(false); }

}  // namespace game
