/*
 * Runs the life of a pooled enemy from one showing to the next. OnEnable resets health, status and
 * speed, and OnUpdate then hands the agent a speed that the slowing code can change through two
 * factors. Hits enter by TakeDamage, which may start one routine for damage ticks and one for
 * slowing; direct damage and ticks meet in LoseHealth. A life ends either in Die, which drops
 * tokens, raises the death event and hides the object after a delay, or in Attack, which hides it
 * at once and pays nothing.
 */
#include "game/run/combat/enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/motion/animator.h"
#include "engine/physics/agent.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/run/board/feedback/ui_revenue.h"
#include "game/run/board/toy_manager.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/hud/pause_ui_manager.h"
#include "sdk/core/scene/pool/pelko_pool.h"

namespace game {

namespace {

struct EnemyState {
  float distanceLastEnnemyKilled = 0;
  /// Named by the app's data.
  engine::LayerMask layers = engine::LayerMask::Of({"Enemy"});
};

}  // namespace

float& Enemy::distanceLastEnnemyKilled() { return engine::Global<EnemyState>().distanceLastEnnemyKilled; }

namespace {

constexpr float kDefenceLineZ = 9.13f;
/// Enemies gain less from a speed-up than the player does.
constexpr float kSpeedUpFactor = 0.8f;
constexpr int kTicksPerSecond = 2;
constexpr float kDyingSeconds = 1;
constexpr int kHitLayer = 1;

constexpr float kStatusSeconds = 5;
constexpr float kStunSeconds = 2;
constexpr float kBurnShare = 0.25f;
constexpr float kPoisonShare = 0.125f;
constexpr float kFreezeSpeed = 0.5f;
constexpr float kPoisonSpeed = 0.7f;
constexpr float kBoosterSeconds = 10;
constexpr float kBoosterFreezeSpeed = 0.33f;

// Tier 3 reads entry 2. Tier 1 and any tier out of range read entry 0, so a bad tier cannot index
// past the table.
float HealthOfTier(int tier) {
  const int index = tier >= 2 && tier <= kEnemyTierCount ? tier - 1 : 0;
  return static_cast<float>(References().enemyGenerator->currentChapter->enemiesHealth[index]);
}

}  // namespace

void Enemy::Describe(engine::Type<Enemy>& type) {
  type.Field("Tier", &Enemy::Tier);
  type.Field("speed", &Enemy::speed);
  type.Field("killPrice", &Enemy::killPrice);
  type.Field("scale", &Enemy::scale);
  type.Field("anim", &Enemy::anim);
  type.Field("mesh", &Enemy::mesh);
  type.Field("deadMaterial", &Enemy::deadMaterial);
  type.Field("matDamage", &Enemy::matDamage);
  type.Field("matFireRate", &Enemy::matFireRate);
  type.Field("matHealth", &Enemy::matHealth);
  type.Field("uiRevenue", &Enemy::uiRevenue);
  type.Field("deathParticle", &Enemy::deathParticle);
  type.Field("healthBar", &Enemy::healthBar);
  type.Field("healthText", &Enemy::healthText);
  type.Field("agent", &Enemy::agent).Default(".");
  type.Field("collider", &Enemy::collider).Default(".");
  type.Field("freezingEffect", &Enemy::freezingEffect);
  type.Field("burningEffect", &Enemy::burningEffect);
  type.Field("electricEffect", &Enemy::electricEffect);
  type.Field("poisonEffect", &Enemy::poisonEffect);
  type.Field("instakillEffect", &Enemy::instakillEffect);
  type.Field("freezingIcon", &Enemy::freezingIcon);
  type.Field("burningIcon", &Enemy::burningIcon);
  type.Field("electricIcon", &Enemy::electricIcon);
  type.Field("poisonIcon", &Enemy::poisonIcon);
}

engine::LayerMask Enemy::Layers() { return engine::Global<EnemyState>().layers; }

// Die puts the dead material on the model, so the living one is kept here for OnEnable to bring
// back.
void Enemy::OnLoaded() { m_aliveMaterial = mesh->GetMaterial(); }

void Enemy::OnCreate() { References().turretHealth->onTurretDestroyed.Subscribe(this, &Enemy::ChangeTarget); }

void Enemy::OnEnable() {
  m_dead = false;
  m_deathType = DeathType::standard;
  killingBullet = {};
  lastAttackingTurretIndex = 0;
  SetStatus(DamageType::standard);

  // This has to be reset before ApplySlowDebuff, which sends the whole speed product to the
  // animator. A stun left from the last life would otherwise make it 0.
  freezePercentage = 1;
  ApplySlowDebuff();
  agent->SetSpeed(RecalculateSpeed());
  agent->SetEnabled(true);
  collider->SetEnabled(true);

  // Health is read again at each showing, so a reused enemy gets the value of the chapter then in
  // play.
  maxHealth = m_currentHealth = MaxHealth();
  healthBar->SetMaxValue(maxHealth);
  ShowHealth();
  ShowHealthBar(false);
  mesh->SetMaterial(m_aliveMaterial);
  deathParticle->SetActive(false);
}

// The speed-up can be switched while the enemy walks, so the speed is worked out again every
// frame.
void Enemy::OnUpdate() { agent->SetSpeed(RecalculateSpeed()); }

void Enemy::OnLateUpdate() {
  // The bar keeps facing the camera while the enemy turns under it.
  if (healthBar->IsLive()) healthBar->GetObject().SetRotation(engine::FromEuler(References().UIRotation));
}

float Enemy::MaxHealth() const { return HealthOfTier(Tier); }

// The factors multiply. A speed of 2 under a speed-up, with a freeze of 0.5 and no power-up
// slowing, gives 0.8 * 2 * 1 * 0.5 = 0.8; a stun makes the product 0.
float Enemy::RecalculateSpeed() const {
  return (References().speedManager->isSpeedUp() ? kSpeedUpFactor : 1) * speed * slowDebuff * freezePercentage;
}

void Enemy::UpdateWalkingSpeed() { anim->SetFloat("WalkingSpeed", RecalculateSpeed()); }

Turret* Enemy::Target() const { return m_target; }

// The destination is the turret's position at this moment, so a new target needs a new call.
void Enemy::SetTarget(Turret* turret) {
  m_target = turret;
  agent->SetDestination(turret->GetObject().Position());
}

void Enemy::ChangeTarget(Turret* destroyed) {
  if (destroyed == m_target && agent->IsLive()) SetTarget(References().turretManager->RandomTarget());
}

void Enemy::AttributeRandomToken(Token kind) {
  token = kind;
  m_aliveMaterial = kind == Token::Damage ? matDamage : kind == Token::FireRate ? matFireRate : matHealth;
}

void Enemy::TakeDamage(float damage, int turretIndex, BulletSetup shot, DamageType hitEffect, DeathType deathEffect,
                       bool skipDirectDamage, bool areaAttack) {
  // A dying enemy keeps its collider on while its death event runs, so hits can still arrive here
  // and must do nothing.
  if (m_dead) return;
  lastAttackingTurretIndex = turretIndex;
  ShowHealthBar(true);
  // The first shot with a special death effect settles it for this life. Later shots cannot change
  // the effect, but the one that takes the last health still replaces killingBullet below.
  if (m_deathType == DeathType::standard && deathEffect != DeathType::standard) {
    m_deathType = deathEffect;
    killingBullet = shot;
  }

  // An instant kill raises the damage to the health left and leaves a running status as it is.
  if (hitEffect == DamageType::instakill) {
    damage = m_currentHealth;
    instakillEffect->Play();
  } else if (m_damageType == DamageType::standard) {
    // Hits give one status at a time. While one lasts, another hit neither replaces nor extends
    // it.
    ApplyHitEffect(hitEffect, damage);
  }

  // The first tick of a burn or a poison may have killed it already.
  if (!m_dead) {
    // Zero damage still goes through LoseHealth, which plays the hit animation.
    LoseHealth(skipDirectDamage ? 0 : damage);
    if (m_currentHealth <= 0) {
      killingBullet = shot;
      Die(true);
    }
  }
  // A hit that kills raises this as well, after the death event that came out of Die.
  if (areaAttack) EnemyEvents::Instance()->OnEnemyAttackedAoE(*this, shot);
}

void Enemy::ApplyHitEffect(DamageType effect, float damage) {
  // The status is set first because the first tick of StartDoT can kill at once, and the death
  // event reports the status.
  SetStatus(effect);
  switch (effect) {
    case DamageType::burning:
      // A burning hit of 40 ticks for 10, ten times over, which adds 100 to the direct damage.
      StartDoT(damage * kBurnShare, kStatusSeconds);
      break;
    case DamageType::freezing:
      StartSlowDown(kFreezeSpeed, kStatusSeconds);
      break;
    case DamageType::electric:
      // A factor of 0 makes the enemy stand still for the length of the stun.
      StartSlowDown(0, kStunSeconds);
      break;
    case DamageType::poison:
      // Slowing starts before the ticks. If the first tick kills, Die can then stop the slowing
      // routine; started afterwards, it would run on a dead enemy.
      StartSlowDown(kPoisonSpeed, kStatusSeconds);
      StartDoT(damage * kPoisonShare, kStatusSeconds);
      break;
    default:
      break;
  }
}

// Keeps health between 0 and maxHealth but does not kill; both callers check for 0 themselves and
// then call Die.
void Enemy::LoseHealth(float amount) {
  anim->Play("Hit", kHitLayer);
  m_currentHealth = std::max(std::min(m_currentHealth - amount, maxHealth), 0.0f);
  ShowHealth();
}

void Enemy::ShowHealth() {
  healthText->SetText(engine::NumberText(engine::SaturatingCast<int>(m_currentHealth)));
  healthBar->SetValue(m_currentHealth);
}

void Enemy::ShowHealthBar(bool visible) { healthBar->GetObject().SetActive(visible); }

void Enemy::SetStatus(DamageType status) {
  m_damageType = status;
  ShowStatus(status);
}

// At most one pair of effect and icon stays on. The standard status matches none of the four and
// so turns them all off, which ClearFX uses to clear the display while m_damageType stays as it
// is.
void Enemy::ShowStatus(DamageType status) {
  const auto show = [status](DamageType kind, engine::Object* effect, engine::Object* icon) {
    effect->SetActive(kind == status);
    icon->SetActive(kind == status);
  };
  show(DamageType::burning, burningEffect, burningIcon);
  show(DamageType::freezing, freezingEffect, freezingIcon);
  show(DamageType::electric, electricEffect, electricIcon);
  show(DamageType::poison, poisonEffect, poisonIcon);
}

void Enemy::ClearFX() { ShowStatus(DamageType::standard); }

void Enemy::StartDoT(float damagePerTick, float seconds) {
  DoTCoroutine.Stop();
  // The tick count is cut to a whole number: 5 seconds give 10 ticks, and 1.7 seconds give 3.
  DoTCoroutine = StartRoutine(TickDamage(damagePerTick, static_cast<int>(seconds * kTicksPerSecond)));
}

engine::Routine Enemy::TickDamage(float damagePerTick, int ticks) {
  const double start = engine::Clock::Time();
  for (int tick = 0; tick < ticks; ++tick) {
    // Each wait is measured from the start, so late frames do not add up. Tick 3 is due at 1.5
    // seconds; if tick 2 ran at 1.02, the wait is 0.48. The last of ten ticks falls at 4.5
    // seconds.
    if (tick > 0) co_await engine::Seconds(start + static_cast<double>(tick) / kTicksPerSecond - engine::Clock::Time());
    LoseHealth(damagePerTick);
    ShowHealthBar(true);
    if (m_currentHealth <= 0) {
      Die(true);
      co_return;
    }
  }
  SetStatus(DamageType::standard);
}

void Enemy::StartSlowDown(float speedFactor, float seconds) {
  ShowHealthBar(true);
  freezePercentage = speedFactor;
  UpdateWalkingSpeed();
  // Without this stop, the timer of an earlier slowdown would end the new one too soon.
  SlowCoroutine.Stop();
  SlowCoroutine = StartRoutine(EndSlowAfter(seconds));
}

engine::Routine Enemy::EndSlowAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Only the status factor goes back to 1; the slowing of the power-up stays in slowDebuff.
  freezePercentage = 1;
  UpdateWalkingSpeed();
  SetStatus(DamageType::standard);
}

void Enemy::ApplySlowDebuff() { Onboarding_ApplySlowDebuff(PowerUpManager::Instance()->SlowDebuff(0)); }

// Overwrites the factor of the power-up instead of adding to it, and holds until the next
// ApplySlowDebuff or showing.
void Enemy::Onboarding_ApplySlowDebuff(float speedFactor) {
  slowDebuff = speedFactor;
  UpdateWalkingSpeed();
}

// Unlike a hit, a booster puts its status in place of one that is already there.
void Enemy::Booster_Freeze() {
  SetStatus(DamageType::freezing);
  StartSlowDown(kBoosterFreezeSpeed, kBoosterSeconds);
}

void Enemy::Booster_Poison() {
  SetStatus(DamageType::poison);
  StartSlowDown(kPoisonSpeed, kBoosterSeconds);
  // The tick is a tenth of tier 1 health whatever the enemy's own tier. If tier 1 has 30, each
  // tick takes 3 and the 20 ticks take 60, so stronger tiers can survive.
  StartDoT(HealthOfTier(1) / 10, kBoosterSeconds);
}

void Enemy::Die(bool giveMoney) {
  if (m_dead) return;
  // Set before anything else, so that damage coming back from the death event cannot start a
  // second death.
  m_dead = true;
  SlowCoroutine.Stop();
  DoTCoroutine.Stop();
  killingTurretIndex = lastAttackingTurretIndex;
  // Only the z axis counts: a death at z 12.13 gives 3.
  distanceLastEnnemyKilled() = std::abs(GetObject().Position().z - kDefenceLineZ);

  PayKillPrice(giveMoney);
  DropTokens();
  References().PauseUIManager->UpdateTokenDisplay();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnEnemyKilled();

  mesh->SetMaterial(deadMaterial);
  agent->SetEnabled(false);
  anim->SetTrigger("Death");
  deathParticle->SetActive(true);
  ShowHealthBar(false);

  // The pool listens to this event and may send the replacement before the call returns.
  EnemyEvents::Instance()->OnEnemyDied(*this, m_damageType, m_deathType);
  // Only now: a death effect counts the dying enemy among those that it reaches.
  collider->SetEnabled(false);
  StartRoutine(Vanish());
}

engine::Routine Enemy::Vanish() {
  co_await engine::Seconds(kDyingSeconds);
  GetObject().SetActive(false);
}

// The label shows the price even when no money is given, and the money is paid even when the pool
// has no label to lend.
void Enemy::PayKillPrice(bool giveMoney) {
  if (UIRevenue* label = sdk::PelkoPool::Spawn<UIRevenue>(uiRevenue)) {
    label->Spawn(GetObject().Position() - engine::kForward + engine::kUp, killPrice);
  }
  if (giveMoney) {
    ButtonToy::ToyManager::Instance()->AddResourceDollar(killPrice, sdk::ResourceFlowType::Source, "gameplay",
                                                         "EnemyKilled");
  }
}

// The two draws are independent, so a death can bring no drop, one or both. A rate of 25 succeeds
// about one time in four, and a rate of 0 never does.
void Enemy::DropTokens() {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  if (engine::Random::Range(0.0f, 100.0f) < tokenDropRate) DropTokens(tokenDropQuantity);
  if (powerUps.ChanceOfPowerUp(PowerUpTypes::tokenBoost)) DropTokens(powerUps.BonusTokenDrop(0));
}

void Enemy::DropTokens(int quantity) {
  const float runBonus = Purchases().tokenRunBonusPurchased ? 2 : 1;
  const float boosted = PowerUpManager::Instance()->RVTokenBoost * static_cast<float>(quantity);
  // Rounded up once, after both factors. Three tokens with a boost of 1.5 make 4.5 and so 5; with
  // the run bonus they make 9, not 10.
  const int count = engine::SaturatingCast<int>(std::ceil(runBonus * boosted));
  TokenManager::Instance()->AddTokenToWaveReward(token, GetObject().Position(), count);
}

void Enemy::Attack() {
  // The enemy is still shown during the event, in which the pool may look for a hidden copy as the
  // replacement. Hidden earlier, this same object could be picked and then marked dead by the next
  // lines.
  EnemyEvents::Instance()->OnEnemyAttacking(*this, DamageType::standard);
  m_dead = true;
  ShowHealthBar(false);
  GetObject().SetActive(false);
}

}  // namespace game
