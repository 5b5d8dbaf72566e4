#pragma once

#include "game/run/board/boxes/grid_object.h"

namespace engine {
class Material;
class ModelRenderer;
class Prefab;
}  // namespace engine

namespace game::ButtonToy {

/// The ammo box. On each tap of the board it bounces and produces ammunition; cut off from the exit, it is grey.
class ButtonObject final : public GridObject {
 public:
  static void Describe(engine::Type<ButtonObject>& type);

  int BulletPerClick() const { return bulletPerClick; }

  void OnTap() override;
  void OnSpawned() override;
  void OnReleased() override;
  void OnPointerDown(const engine::ui::PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnStateChanged(ButtonToy::State newState) override;
  void OnMerge() override;

  void Bounce();
  void OnLanded() override;

  engine::Ref<engine::ModelRenderer> meshRenderer;
  engine::Ref<engine::Object> meshes;
  engine::Ref<engine::Material> disconnectedMaterial;
  engine::Ref<engine::Prefab> uiRevenue;
  engine::Ref<engine::Object> confettiFx;
  int bulletPerClick = 1;
  /// 1 to 4.
  int bulletTier = 1;
  /// The depth of the bounce.
  float yOffset = 0;

  engine::Ref<engine::Material> baseMaterial;
  engine::Tween _clickAnimation;
};

}  // namespace game::ButtonToy
