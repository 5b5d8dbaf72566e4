/*
 * Registers the scene-wide references by field name and lets the first registry created become the
 * shared instance. `Describe` gives nearly all fields a default search, so that a scene need not
 * wire them by hand. `OnCreate` then publishes the component through the static `instance`, which
 * `Instance` and `References` read.
 */
#include "game/game_references.h"

#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/missions/daily_xp_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/shop/offers/pack_3d_preview.h"
#include "game/meta/shop/shop_screen.h"
#include "game/meta/vip/vip_manager.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/run/worlds/environment_manager.h"
#include "game/run/worlds/island_manager.h"
#include "game/shell/hud/pause_ui_manager.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "game/shell/offers/better_box_rv_popup.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "game/shell/run_end/chest_recap.h"

namespace game {

void GameReferences::Describe(engine::Type<GameReferences>& type) {
  // `References()` dereferences the instance without a test, so the registry has to be created
  // ahead of the components that use it.
  type.Order(-1000);
  // A plain value and not a reference, so it has no default to search for.
  type.Field("UIRotation", &GameReferences::UIRotation);
  // This default and the next go by an object's name, so the camera and the sun must keep these
  // names in the scene.
  type.Field("CameraController", &GameReferences::CameraController).Default("/MainCamera");
  type.Field("InGameDirectionalLight", &GameReferences::InGameDirectionalLight).Default("/Sun");

  // The scene holds exactly one of each of these, so none needs wiring.
  const auto find = [&type](std::string_view name, auto member) { type.Field(name, member).Default("/*"); };

  // Gameplay
  find("ChestManager", &GameReferences::ChestManager);
  find("enemyGenerator", &GameReferences::enemyGenerator);
  find("BoosterManager", &GameReferences::BoosterManager);
  find("ammoBoxManager", &GameReferences::ammoBoxManager);
  find("bulletGenerator", &GameReferences::bulletGenerator);
  find("DailyMissionEventsManager", &GameReferences::DailyMissionEventsManager);
  find("speedManager", &GameReferences::speedManager);

  // Onboarding
  find("newOnboarding", &GameReferences::newOnboarding);

  // Turret
  find("turretHealth", &GameReferences::turretHealth);
  find("turretManager", &GameReferences::turretManager);

  // World selection
  find("ChapterManager", &GameReferences::ChapterManager);
  find("IslandManager", &GameReferences::IslandManager);
  find("EnvironmentManager", &GameReferences::EnvironmentManager);

  // UI
  find("MenuUIManager", &GameReferences::MenuUIManager);
  find("InventoryManager", &GameReferences::InventoryManager);
  find("Turret3DPreviewManager", &GameReferences::Turret3DPreviewManager);
  find("ChestRecap", &GameReferences::ChestRecap);
  find("DailyXPManager", &GameReferences::DailyXPManager);
  // The field's type is `Pack3DPreview`. A second component of that type in the scene would break
  // the rule of exactly one that the wildcard relies on.
  find("WorldPack3DPreview", &GameReferences::WorldPack3DPreview);
  find("ShopScreen", &GameReferences::ShopScreen);
  find("BetterBoxRVPopup", &GameReferences::BetterBoxRVPopup);
  find("ReviveRVPopup", &GameReferences::ReviveRVPopup);
  find("PauseUIManager", &GameReferences::PauseUIManager);
  find("SingleTurret3DPreviewManager", &GameReferences::SingleTurret3DPreviewManager);

  // VIP
  find("VIPManager", &GameReferences::VIPManager);
}

// The first registry to be created wins. A later one leaves `instance` alone, so callers keep
// reaching the references they already use.
void GameReferences::OnCreate() {
  if (instance) {
    SetEnabled(false);
  } else {
    // Nothing in the class resets this. That `Instance()` is null outside the main scene rests on
    // the `Ref` reading as null once its component is gone, which also lets the next main scene's
    // registry take the place.
    instance = this;
  }
}

}  // namespace game
