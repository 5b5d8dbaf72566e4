/*
 * Aims a turret's guns and turns the items on its pile into projectiles. The fixed update chooses
 * the targets; the frame update turns the guns towards them and counts the time until the next
 * shot. Fire then takes an item for each gun that shoots, and FireGun rolls effects and damage for
 * every projectile outside the onboarding scene's plain shot. All projectiles, including those of
 * BulletDeathNova, leave through Launch and share the turret's one pool.
 */
#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/effects/gun_effects.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/combat/turrets/bullet_to_fire.h"
#include "game/run/combat/turrets/shot_rolls.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/flow/game_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

constexpr float kTargetRange = 500;
constexpr float kLoadingSeconds = 0.2f;
constexpr float kMultipleShotSpread = 10;
constexpr float kCriticalFactor = 3;
constexpr int kNovaProjectiles = 12;
constexpr float kNovaHeight = 2.4f;

Chest& TheChest() { return *References().ChestManager->Chest; }

const std::vector<engine::Ref<Enemy>>& Enemies() { return EnemyPool::Instance()->activeEnemies(); }

/// Of two that are equally near, the later one.
engine::Object* NearestEnemy(engine::Vec3 from, const engine::Object* except) {
  engine::Object* nearest = nullptr;
  // Starting from infinity means no range limit here, unlike in TargetNearest.
  float best = std::numeric_limits<float>::infinity();
  for (const Enemy* enemy : Enemies()) {
    const float distance = glm::distance(from, enemy->GetObject().Position());
    if (&enemy->GetObject() == except || distance > best) continue;
    nearest = &enemy->GetObject();
    best = distance;
  }
  return nearest;
}

void TurnTowards(engine::Object& pivot, const engine::Object* target, float share) {
  if (!target) return;
  // Dropping the height difference keeps the gun level, so it turns without tilting towards low or
  // high targets.
  const engine::Quat facing = engine::LookRotation((target->Position() - pivot.Position()) * engine::Vec3(1, 0, 1));
  // Each call covers a share of what is left, so the turn slows as it nears the target: with 0.4,
  // about 60% of the way remains after one call and 36% after two.
  pivot.SetRotation(engine::Lerp(pivot.Rotation(), facing, engine::Clamp01(share)));
}

}  // namespace

void Turret::OnFixedUpdate() {
  // An active chest comes before any enemy and draws both guns.
  if (TheChest().IsActive) {
    m_target = m_target_second_Turret = &TheChest().GetObject();
  } else if (Enemies().empty()) {
    m_target = m_target_second_Turret = nullptr;
  } else if (HasTwoGuns()) {
    TargetNearestPair();
  } else {
    TargetNearest();
  }
}

void Turret::TargetNearest() {
  // The target changes when an enemy is nearer than this range; with none that near, the one from
  // an earlier step stays.
  float best = kTargetRange;
  for (const Enemy* enemy : Enemies()) {
    const float distance = glm::distance(GetObject().Position(), enemy->GetObject().Position());
    if (distance >= best) continue;
    m_target = &enemy->GetObject();
    best = distance;
  }
}

void Turret::TargetNearestPair() {
  m_target = NearestEnemy(GetObject().Position(), nullptr);
  // A lone enemy is given to both guns. Excluding it would yield null, and the comparison below
  // reads both targets.
  m_target_second_Turret = Enemies().size() == 1 ? m_target.Get() : NearestEnemy(GetObject().Position(), m_target);
  // So that the guns never cross.
  if (m_target->Position().x > m_target_second_Turret->Position().x) std::swap(m_target, m_target_second_Turret);
}

void Turret::OnUpdate() {
  if (IsDead || Progress().onboardingStep == NewOnboardingManager::AskToUseBooster) return;
  Aim();
  // Without ammunition or anything to shoot at, the timer keeps its value, so time already waited
  // counts when firing resumes.
  if (!lastStacker->HasObject() || (!TheChest().IsActive && Enemies().empty())) return;

  // The frame that fires adds no time, and the excess is dropped: with a period of 0.5 and frames
  // of 0.2, the timer reaches 0.6 on the third frame, the shot comes on the fourth, and counting
  // restarts from 0.
  if (m_timer >= ShotPeriod()) {
    Fire();
    m_timer = 0;
  } else {
    m_timer += engine::Clock::DeltaTime();
  }
}

void Turret::Aim() {
  if (HasTwoGuns()) {
    TurnTowards(*Visual->rotatingPoint_Left, m_target, rotatingVelocity);
    TurnTowards(*Visual->rotatingPoint_Right, m_target_second_Turret, rotatingVelocity);
  } else {
    // The share follows the time scale: at 0 the gun holds still, and from 2.5 upwards the default
    // 0.4 reaches the whole way in one frame.
    TurnTowards(*Visual->rotatingPoint, m_target, rotatingVelocity * engine::Clock::TimeScale());
  }
}

float Turret::ShotPeriod() const {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  // The power-up adds to the turret's rate before the boosts multiply it. A sum of 2 shots a
  // second with one boost of 2 and the others at 1 gives a period of 0.25 seconds.
  const float rate = turretSO->FireRate(SaveData().fireRateLevel) + powerUps.BoostFireRate(0);
  return 1 / (rate * powerUps.RVFireRateBoost * powerUps.RVComebackFireRateBoost *
              References().BoosterManager->BoostFireRate);
}

void Turret::Fire() {
  if (!canShoot) return;
  if (m_target) FireGun(*Visual->bulletPos, *Visual->muzzleFX);
  // The pile is checked again because the first gun may just have taken its last item.
  if (HasTwoGuns() && m_target_second_Turret && lastStacker->HasObject()) {
    FireGun(*Visual->secondCanon_bulletPos, *Visual->secondCanon_muzzleFX);
  }
}

void Turret::FireGun(const engine::Object& exit, MuzzleFX& muzzle) {
  // One item pays for the whole shot, even when multipleShot sends out three projectiles.
  const float ammunitionDamage = LoadAmmunition();
  if (GameManager::OnboardingScene() && !HasTwoGuns()) {
    // This shot skips the rolls and carries just the damage of the item, without upgrades or
    // boosts.
    Launch({.damage = ammunitionDamage}, exit.Position(), exit.Rotation());
  } else {
    const bool isMultiple = PowerUpManager::Instance()->ChanceOfPowerUp(PowerUpTypes::multipleShot);
    // Every projectile of a multiple shot makes its own rolls, so the three can differ in effect
    // and damage.
    FireBullet(ammunitionDamage, 0, exit);
    if (isMultiple) {
      FireBullet(ammunitionDamage, kMultipleShotSpread, exit);
      FireBullet(ammunitionDamage, -kMultipleShotSpread, exit);
    }
  }
  muzzle.Play();
  Visual->shellFX->Play();
}

float Turret::LoadAmmunition() {
  engine::Object& item = *lastStacker->GetObject();
  // It may still be settling on the pile.
  engine::tween::Kill(item);
  engine::tween::Move(item, Visual->loadingPosition->Position(), kLoadingSeconds).OnComplete(&item, [&item] {
    item.SetActive(false);
  });
  // The damage is returned at once, while the item is still moving to the gun; the shot does not
  // wait for it.
  return item.Get<Bullet>()->damage;
}

void Turret::FireBullet(float ammunitionDamage, float angle, const engine::Object& exit) {
  BulletSetup setup = RollEffects(*turretSO);
  setup.turretIndex = turretIndex;
  setup.angle = angle;
  setup.damage = RollDamage(ammunitionDamage);
  Launch(setup, exit.Position(), exit.Rotation());
}

float Turret::RollDamage(float ammunitionDamage) const {
  const PowerUpManager& powerUps = *PowerUpManager::Instance();
  // Additions come first, then the factors. With 10 from the item, 5 from the power-up and 15 from
  // the level, the base is 30; at half health or less, a berserker boost of 6 makes it 36, and a
  // critical hit 108 before the boosts multiply it.
  float base =
      ammunitionDamage + static_cast<float>(powerUps.BoostAttack(0)) + turretSO->Damage(SaveData().damageLevel);
  if (CurrentHealth() <= MaxHealth() / 2) base += static_cast<float>(powerUps.BerserkerBoostAttack(0));
  if (powerUps.ChanceOfPowerUp(PowerUpTypes::criticalShot)) base *= kCriticalFactor;
  return base * powerUps.RVDamageBoost * powerUps.RVComebackDamageBoost * References().BoosterManager->BoostDamage;
}

void Turret::Launch(const BulletSetup& setup, engine::Vec3 position, engine::Quat rotation) {
  BulletToFire* projectile = m_bullets.FirstHidden(*bulletPrefab, GetObject());
  // When the pool has no projectile to give, the shot is dropped, although its ammunition has been
  // spent.
  if (!projectile) return;
  projectile->setup = setup;
  projectile->GetObject().SetPosition(position);
  projectile->GetObject().SetRotation(rotation);
  // Showing comes last, because the projectile is launched by it and needs its setup, position and
  // rotation by then.
  projectile->GetObject().SetActive(true);
}

void Turret::BulletDeathNova(const Enemy& enemy) {
  BulletSetup setup = enemy.killingBullet.DamageCopy();
  for (int index = 0; index < kNovaProjectiles; ++index) {
    // Twelve projectiles stand 30 degrees apart, from 0 to 330; index 3 gets 90. They differ in
    // angle alone, as they share one copy of the killing bullet's setup.
    setup.angle = 360.0f * static_cast<float>(index) / kNovaProjectiles;
    Launch(setup, enemy.GetObject().Position() + engine::kUp * kNovaHeight, engine::kNoRotation);
  }
}

}  // namespace game
