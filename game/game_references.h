#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AmmoBoxManager;
class BetterBoxRVPopup;
class BoosterManager;
class BulletGenerator;
class ChapterManager;
class ChestManager;
class ChestRecap;
class DailyMissionEventsManager;
class DailyXPManager;
class EnemyGenerator;
class EnvironmentManager;
class InventoryManager;
class IslandManager;
class MenuUiManager;
class NewOnboardingManager;
class Pack3DPreview;
class PauseUIManager;
class ReviveRVPopup;
class ShopScreen;
class SingleTurret3DPreviewManager;
class SpeedManager;
class Turret3DPreviewManager;
class TurretHealth;
class TurretManager;
class VIPManager;

/// The main scene's registry, through which the game's features reach each other. It is created before every other
/// component of the scene. A second one disables itself.
class GameReferences final : public engine::Component {
 public:
  static void Describe(engine::Type<GameReferences>& type);

  /// Null outside the main scene.
  static engine::Ref<GameReferences> Instance() { return instance; }

  // Gameplay
  engine::Ref<BulletGenerator> bulletGenerator;
  engine::Ref<EnemyGenerator> enemyGenerator;
  engine::Ref<AmmoBoxManager> ammoBoxManager;
  engine::Ref<SpeedManager> speedManager;
  engine::Ref<game::ChestManager> ChestManager;
  engine::Ref<game::BoosterManager> BoosterManager;
  engine::Ref<game::DailyMissionEventsManager> DailyMissionEventsManager;

  // Onboarding
  engine::Ref<NewOnboardingManager> newOnboarding;

  // Camera
  engine::Ref<engine::Animator> CameraController;

  // Light
  engine::Ref<engine::Object> InGameDirectionalLight;

  // Turret
  engine::Ref<TurretManager> turretManager;
  engine::Ref<TurretHealth> turretHealth;

  // World selection
  engine::Ref<game::ChapterManager> ChapterManager;
  engine::Ref<game::IslandManager> IslandManager;
  engine::Ref<game::EnvironmentManager> EnvironmentManager;

  // UI
  /// The angles at which labels in the world face the run's camera.
  engine::Vec3 UIRotation{0};
  engine::Ref<MenuUiManager> MenuUIManager;
  engine::Ref<game::PauseUIManager> PauseUIManager;
  engine::Ref<game::ReviveRVPopup> ReviveRVPopup;
  engine::Ref<game::InventoryManager> InventoryManager;
  engine::Ref<game::Turret3DPreviewManager> Turret3DPreviewManager;
  engine::Ref<game::SingleTurret3DPreviewManager> SingleTurret3DPreviewManager;
  engine::Ref<game::ChestRecap> ChestRecap;
  engine::Ref<Pack3DPreview> WorldPack3DPreview;
  engine::Ref<game::ShopScreen> ShopScreen;
  engine::Ref<game::BetterBoxRVPopup> BetterBoxRVPopup;
  engine::Ref<game::DailyXPManager> DailyXPManager;

  // VIP
  engine::Ref<game::VIPManager> VIPManager;

 private:
  void OnCreate() override;

  static inline engine::Ref<GameReferences> instance;
};

/// The registry of the open main scene: `References().speedManager->Pause()`.
inline GameReferences& References() { return *GameReferences::Instance(); }

}  // namespace game
