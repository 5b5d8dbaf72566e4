/*
 * Flies a shot forward until it hits something that stops it or its time runs out. OnEnable reads
 * setup, so setup and the rotation must be in place before the object is shown. Trigger contacts
 * lead to Hit, which deals the damage and then lets the shot bounce, pierce or vanish.
 */
#include "game/run/combat/turrets/bullet_to_fire.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/effects/effect_pools.h"
#include "game/run/combat/enemies/enemy.h"

namespace game {
namespace {

constexpr float kLifeSeconds = 2;

}  // namespace

void BulletToFire::Describe(engine::Type<BulletToFire>& type) {
  type.Field("speed", &BulletToFire::speed);
  type.Field("bouncingRange", &BulletToFire::bouncingRange);
  type.Field("maxBouncingCount", &BulletToFire::maxBouncingCount);
}

void BulletToFire::OnEnable() {
  m_bouncedEnemies.clear();
  // A negative count would turn into a huge size here, hence the floor of 0.
  m_bouncedEnemies.reserve(std::max(maxBouncingCount, 0));
  m_currentBouncingCount = maxBouncingCount;
  GetObject().SetRotation(GetObject().Rotation() * engine::AngleAxis(setup.angle, engine::kUp));
  StartRoutine(Expire());
}

engine::Routine BulletToFire::Expire() {
  co_await engine::Seconds(kLifeSeconds);
  GetObject().SetActive(false);
}

// The speed is a distance per physics step, not per second: at 0.5, ten steps cover 5 units.
void BulletToFire::OnFixedUpdate() { GetObject().SetPosition(GetObject().Position() + GetObject().Forward() * speed); }

void BulletToFire::OnTriggerEnter(engine::Collider& other) {
  const engine::Object& touched = other.GetObject();
  if (touched.Tag() == "Enemy") {
    Hit(*touched.Get<Enemy>());
  } else if (touched.Tag() == "Chest") {
    touched.Get<Chest>()->TakeHit();
    GetObject().SetActive(false);
  }
}

void BulletToFire::Hit(Enemy& enemy) {
  BulletHitFX::Instance()->Play(GetObject().Position());
  enemy.TakeDamage(setup.damage, setup.turretIndex, setup, setup.damageType, setup.deathType, false, setup.AoEDamage);

  // BounceFrom comes last because it turns the shot and spends a bounce. A piercing shot that
  // finds no new enemy flies straight on.
  const bool bounced = setup.bouncing && m_currentBouncingCount > 0 && BounceFrom(enemy);
  if (!bounced && !setup.piercing) GetObject().SetActive(false);
}

bool BulletToFire::BounceFrom(const Enemy& enemy) {
  // Noted before the search, so the shot cannot bounce back to this enemy or to an earlier one.
  m_bouncedEnemies.emplace_back(&enemy.GetObject());
  const engine::Vec3 position = GetObject().Position();
  for (const engine::Collider* collider :
       engine::physics::CollidersInSphere(position, bouncingRange, Enemy::Layers())) {
    const engine::Object* candidate = &collider->GetObject();
    // Dropping the height keeps the shot level after the turn.
    const engine::Vec3 way = (candidate->Position() - position) * engine::Vec3(1, 0, 1);
    const bool isNew = std::ranges::count(m_bouncedEnemies, candidate, &engine::Ref<const engine::Object>::Get) == 0;
    // The sphere also finds colliders that it only touches. With a range of 5, an enemy whose
    // centre is 5.2 away on the ground is passed over. The first match wins, which need not be the
    // nearest.
    if (isNew && glm::length(way) < bouncingRange) {
      GetObject().SetRotation(engine::LookRotation(way));
      --m_currentBouncingCount;
      return true;
    }
  }
  return false;
}

}  // namespace game
