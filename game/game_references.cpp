#include "game/game_references.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/run/worlds/environment_manager.h"
#include "game/run/worlds/island_manager.h"

namespace game {

void GameReferences::Describe(engine::Type<GameReferences>& type) {
  type.Order(-1000);
  type.Field("UIRotation", &GameReferences::UIRotation);
  type.Field("CameraController", &GameReferences::CameraController).Default("/MainCamera");
  type.Field("InGameDirectionalLight", &GameReferences::InGameDirectionalLight).Default("/Sun");

  // The scene holds exactly one of each of these, so none needs wiring.
  const auto find = [&type](std::string_view name, auto member) { type.Field(name, member).Default("/*"); };

  // Gameplay
  find("speedManager", &GameReferences::speedManager);

  // Onboarding

  // Turret

  // World selection
  find("ChapterManager", &GameReferences::ChapterManager);
  find("IslandManager", &GameReferences::IslandManager);
  find("EnvironmentManager", &GameReferences::EnvironmentManager);

  // UI
  find("SingleTurret3DPreviewManager", &GameReferences::SingleTurret3DPreviewManager);

  // VIP
}

void GameReferences::OnCreate() {
  if (instance) {
    SetEnabled(false);
  } else {
    instance = this;
  }
}

}  // namespace game
