#pragma once

#include "engine/scene/component.h"
#include "game/meta/inventory/turret_pedestal.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace game {

/// The stage of the turret whose card is open.
class SingleTurret3DPreviewManager final : public engine::Component {
 public:
  static void Describe(engine::Type<SingleTurret3DPreviewManager>& type);

  /// Shows the turret on a pedestal in the colour of its rarity.
  void SetVisual(TurretType turretType);
  void Close();

  engine::Ref<TurretPedestal> Pedestal;

 private:
  engine::Ref<engine::Object> parent;
  engine::Ref<engine::ModelRenderer> rend;
  engine::Ref<engine::Material> pedestalCommon;
  engine::Ref<engine::Material> pedestalRare;
  engine::Ref<engine::Material> pedestalEpic;
  engine::Ref<engine::Material> pedestalLegendary;
};

}  // namespace game
