/*
 * Registers the component and data types of the combat module with the engine, each under a text
 * name equal to its class name. The calls run through chests, effects, enemies, turrets and waves,
 * and depend on no result of one another.
 */
#include "game/run/combat/module.h"

#include "game/run/combat/chest/chest.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/chest/chest_visual.h"
#include "game/run/combat/effects/effect_pools.h"
#include "game/run/combat/effects/enemy_death_effect.h"
#include "game/run/combat/effects/enemy_death_effect_manager.h"
#include "game/run/combat/effects/gun_effects.h"
#include "game/run/combat/effects/particle_spawner.h"
#include "game/run/combat/effects/tap_fx_position.h"
#include "game/run/combat/enemies/defend_line.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/combat/turrets/bullet_to_fire.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_permanent_upgrade_element_so.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/combat/turrets/turret_visual_selector.h"
#include "game/run/combat/waves/enemy_generator.h"

namespace game {

// A new type in this module needs its header above and a line here. The compiler does not notice a
// type that is left out, nor a string that no longer matches after a class is renamed.
void RegisterCombatTypes() {
  engine::RegisterType<Chest>("Chest");
  engine::RegisterType<ChestManager>("ChestManager");
  engine::RegisterType<ChestVisual>("ChestVisual");
  // This type and EnemyDisablingFX have no headers of their own; both come from effect_pools.h.
  engine::RegisterType<BulletHitFX>("BulletHitFX");
  engine::RegisterType<EnemyDisablingFX>("EnemyDisablingFX");
  engine::RegisterType<EnemyDeathEffect>("EnemyDeathEffect");
  engine::RegisterType<EnemyDeathEffectManager>("EnemyDeathEffectManager");
  engine::RegisterType<MuzzleFX>("MuzzleFX");
  engine::RegisterType<ShellFX>("ShellFX");
  engine::RegisterType<ParticleSpawner>("ParticleSpawner");
  engine::RegisterType<TapFxPosition>("TapFxPosition");
  engine::RegisterType<DefendLine>("DefendLine");
  engine::RegisterType<Enemy>("Enemy");
  // EnemyEvents and EnemyPool are reached through Instance() elsewhere, but are registered like
  // any other component.
  engine::RegisterType<EnemyEvents>("EnemyEvents");
  engine::RegisterType<EnemyPool>("EnemyPool");
  // Two types with similar names: Bullet is ammunition still on its way to a turret, BulletToFire
  // the shot that flies at the enemies.
  engine::RegisterType<Bullet>("Bullet");
  engine::RegisterType<BulletToFire>("BulletToFire");
  engine::RegisterType<Turret>("Turret");
  engine::RegisterType<TurretHealth>("TurretHealth");
  engine::RegisterType<TurretManager>("TurretManager");
  engine::RegisterType<TurretPermanentUpgradeElementSO>("TurretPermanentUpgradeElementSO");
  engine::RegisterType<TurretSO>("TurretSO");
  engine::RegisterType<TurretVisual>("TurretVisual");
  engine::RegisterType<TurretVisualSelector>("TurretVisualSelector");
  engine::RegisterType<EnemyGenerator>("EnemyGenerator");
}

}  // namespace game
