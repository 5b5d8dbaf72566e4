#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/run/combat/bullet_setup.h"
#include "game/run/combat/copy_pool.h"
#include "game/run/save/records/turret_save_data.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BulletToFire;
class Enemy;
class MuzzleFX;
class RVTicketButton;
class Stacker;
class TurretSO;
class TurretVisual;
class TurretVisualSelector;
struct TurretStats;

/// One of the three turret slots of a run: it aims, fires the conveyor's ammunition, takes hits and is revived.
/// It is hidden while the slot is empty. Its health lives in the save, so that a resumed run has it.
class Turret final : public engine::Component {
 public:
  static void Describe(engine::Type<Turret>& record);

  /// Sets the slot up for a turret that the player owns; null empties it.
  void InitTurretType(TurretSO* definition);
  /// `TurretType::None` for an empty slot.
  TurretType type() const;
  /// Shown and not destroyed.
  bool IsStanding() const { return IsLive() && !IsDead; }
  std::string PlacementName() const;

  // These need a slot that is not empty.
  const TurretStats& stats() const;
  TurretSaveData& SaveData() const;
  float CurrentHealth() const { return SaveData().currentHealth; }
  void SetCurrentHealth(float health) { SaveData().currentHealth = health; }
  float MaxHealth() const;

  /// Returns whether the turret is destroyed now. An empty slot ignores it.
  bool TakeDamage(float damage);
  void Die();
  /// Back to full health, also from destruction. `resetReviveFlag` gives the turret its own revive offer back.
  void ResetHealth(bool resetReviveFlag);
  /// The reward of the turret's own revive offer, which it makes once a run.
  void ReviveTurret();
  void ShowRV();
  void HideRV();

  /// Slides the bar to `value`.
  void UpdateHealthBar(float value);
  /// After the maximum has changed: the turret gains the difference.
  void UpdateHealthBar();
  /// Shows the saved health against the maximum. It does not heal.
  void SetHealthToMax();

  /// Bursts a ring of plain projectiles out of an enemy that this turret killed.
  void BulletDeathNova(const Enemy& enemy);

  bool IsDead = false;
  bool IsVoid = true;
  bool canShoot = true;
  int turretIndex = 0;
  engine::Ref<TurretSO> turretSO;
  engine::Ref<TurretVisual> Visual;
  engine::Ref<Stacker> lastStacker;
  /// The glows of the two boosters.
  engine::Ref<engine::ParticleSystem> DamageFX;
  engine::Ref<engine::ParticleSystem> FireRateFX;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;

  void ShowHealthText();
  void ShowWreck();

  // In turret_firing.cpp.
  bool HasTwoGuns() const { return type().model == Model::MultiTarget; }
  void TargetNearest();
  void TargetNearestPair();
  void Aim();
  float ShotPeriod() const;
  void Fire();
  void FireGun(const engine::Object& exit, MuzzleFX& muzzle);
  /// Takes the top item off the pile, and returns its damage.
  float LoadAmmunition();
  void FireBullet(float ammunitionDamage, float angle, const engine::Object& exit);
  float RollDamage(float ammunitionDamage) const;
  void Launch(const BulletSetup& setup, engine::Vec3 position, engine::Quat rotation);

  engine::Ref<TurretVisualSelector> VisualSelector;
  engine::Ref<engine::Prefab> bulletPrefab;
  /// The share of the way to its target that a gun turns in a frame.
  float rotatingVelocity = 0.4f;
  engine::Ref<engine::Object> HealthGO;
  engine::Ref<engine::ui::Slider> healthBar;
  engine::Ref<engine::ui::Text> healthText;
  engine::Ref<engine::Object> ReviveRV;
  engine::Ref<RVTicketButton> ticketButton;

  float m_timer = 0;
  engine::Ref<engine::Object> m_target;
  engine::Ref<engine::Object> m_target_second_Turret;
  CopyPool<BulletToFire> m_bullets{100};
  engine::Tween healthBarChangeTween;
};

}  // namespace game
