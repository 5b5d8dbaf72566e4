#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/run/balancing/theme.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class TurretVisualSelector;

/// The 3D stages of the offers. The main camera turns to those of the two packs; the idle chest and the VIP turret
/// have cameras of their own, which their popups show.
class Pack3DPreview final : public engine::Component {
 public:
  struct ThemGO {
    static void Describe(engine::Type<ThemGO>& type);

    Theme theme = Theme::Desert;
    engine::Ref<engine::Object> go;
  };

  static void Describe(engine::Type<Pack3DPreview>& type);

  /// Each of these three shows its stage alone, and opens its chest.
  void SetWorldVisuals(int worldNumber, TurretType turretType);
  void SetStarterPackVisuals();
  void SetIdleChestVisuals();
  void Close();
  void SetVIPSetup(bool visible);

  /// Hides the menu and turns the main camera to the stage.
  void ReplaceMenu();
  /// Undoes that, and closes the stage.
  void ReturnToMenu();

 private:
  void OnCreate() override { Close(); }

  void ShowOnly(const engine::Object* stage);

  engine::Ref<engine::Object> WorldPack;
  engine::Ref<engine::Object> StarterPack;
  engine::Ref<engine::Object> IdleChest;
  engine::Ref<engine::Camera> idleCamera;
  std::vector<ThemGO> islands;
  engine::Ref<engine::Animator> chestAnimator;
  engine::Ref<TurretVisualSelector> turret;
  engine::Ref<engine::Animator> starterChestAnimator;
  engine::Ref<engine::Animator> idleChestAnimator;
  engine::Ref<engine::Object> VIPSetup;
};

}  // namespace game
