#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/meta/currencies/token.h"
#include "game/run/combat/bullet_setup.h"

namespace engine {
class Agent;
class Animator;
class Collider;
class Material;
class ModelRenderer;
class ParticleSystem;
class Prefab;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Turret;

/// A pooled enemy, which walks towards one turret. Showing it starts a new life.
class Enemy final : public engine::Component {
 public:
  static void Describe(engine::Type<Enemy>& type);
  /// Where physics queries find enemies.
  static engine::LayerMask Layers();

  float MaxHealth() const;
  float CurrentHealth() const { return m_currentHealth; }
  /// Killed, or gone over the defence line.
  bool IsDead() const { return m_dead; }
  /// The lasting effect that it carries, or `standard`.
  DamageType Status() const { return m_damageType; }
  float RecalculateSpeed() const;

  Turret* Target() const;
  /// Sends it there.
  void SetTarget(Turret* turret);
  /// Picks another turret if it was walking to the destroyed one.
  void ChangeTarget(Turret* destroyed);
  /// Sets the kind of token that it drops, and whose colour it wears from its next showing.
  void AttributeRandomToken(Token kind);

  /// `skipDirectDamage` leaves only the hit effect, whose strength still follows `damage`.
  void TakeDamage(float damage, int turretIndex, BulletSetup shot, DamageType hitEffect, DeathType deathEffect,
                  bool skipDirectDamage, bool areaAttack);
  /// Drops tokens and raises the death event, once a life.
  void Die(bool giveMoney);
  /// Damages its turret and vanishes.
  void Attack();

  /// Two ticks a second, the first at once. It replaces a running one.
  void StartDoT(float damagePerTick, float seconds);
  /// It replaces a running one.
  void StartSlowDown(float speedFactor, float seconds);
  void ClearFX();
  /// Takes over the present level of the slowing power-up.
  void ApplySlowDebuff();
  void Onboarding_ApplySlowDebuff(float speedFactor);
  void Booster_Freeze();
  void Booster_Poison();

  /// How far from the defence line the last enemy was killed.
  static float& distanceLastEnnemyKilled();

  /// 1 to 4.
  int Tier = 1;
  int killPrice = 2;
  /// The size that it grows to when it is spawned.
  float scale = 1.3f;
  Token token = Token::Damage;
  /// In percent.
  float tokenDropRate = 0;
  int tokenDropQuantity = 0;
  int killingTurretIndex = 0;
  /// The shot that killed it or, until one does, the shot that chose its death effect.
  BulletSetup killingBullet;

 private:
  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void ApplyHitEffect(DamageType effect, float damage);
  void SetStatus(DamageType status);
  void ShowStatus(DamageType status);
  void LoseHealth(float amount);
  void ShowHealth();
  void ShowHealthBar(bool visible);
  void UpdateWalkingSpeed();
  void PayKillPrice(bool giveMoney);
  void DropTokens();
  void DropTokens(int quantity);

  engine::Routine TickDamage(float damagePerTick, int ticks);
  engine::Routine EndSlowAfter(float seconds);
  engine::Routine Vanish();

  float speed = 0;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ModelRenderer> mesh;
  engine::Ref<engine::Material> deadMaterial;
  engine::Ref<engine::Material> matDamage;
  engine::Ref<engine::Material> matFireRate;
  engine::Ref<engine::Material> matHealth;
  engine::Ref<engine::Prefab> uiRevenue;
  engine::Ref<engine::Object> deathParticle;
  engine::Ref<engine::ui::Slider> healthBar;
  engine::Ref<engine::ui::Text> healthText;
  engine::Ref<engine::Agent> agent;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Object> freezingEffect, burningEffect, electricEffect, poisonEffect;
  engine::Ref<engine::Object> freezingIcon, burningIcon, electricIcon, poisonIcon;
  engine::Ref<engine::ParticleSystem> instakillEffect;

  float maxHealth = 3;
  float m_currentHealth = 0;
  bool m_dead = false;
  /// Speed factors: of the power-up, and of the status.
  float slowDebuff = 1;
  float freezePercentage = 1;
  int lastAttackingTurretIndex = 0;
  engine::Ref<engine::Material> m_aliveMaterial;
  engine::Ref<Turret> m_target;
  DamageType m_damageType = DamageType::standard;
  DeathType m_deathType = DeathType::standard;
  engine::RoutineHandle SlowCoroutine;
  engine::RoutineHandle DoTCoroutine;
};

}  // namespace game
