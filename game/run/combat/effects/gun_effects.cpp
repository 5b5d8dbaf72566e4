/*
 * Produces what accompanies a shot: MuzzleFX shows a flash, plays the sound and raises onShot, and
 * ShellFX throws out a spent case. Both treat a hidden object as free for use.
 */
#include "game/run/combat/effects/gun_effects.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/render/drawables/particle_system.h"
#include "game/run/device/sfx_system.h"

namespace game {
namespace {

constexpr float kShellSeconds = 2;

/// To the left and upwards.
engine::Vec3 RandomKick() { return {engine::Random::Range(-1.0f, -0.5f), engine::Random::Range(0.5f, 1.0f), 0}; }

}  // namespace

void MuzzleFX::Describe(engine::Type<MuzzleFX>& type) { type.Field("onShot", &MuzzleFX::onShot); }

void MuzzleFX::OnCreate() {
  // Collected once, at creation; children without a particle system of their own are passed over.
  for (engine::Object* child : GetObject().Children()) {
    if (child->Get<engine::ParticleSystem>()) m_muzzles.emplace_back(child);
  }
}

void MuzzleFX::Play() {
  const auto flash =
      std::ranges::find_if(m_muzzles, [](const engine::Object* muzzle) { return !muzzle->IsActiveSelf(); });
  // With every flash still showing, the shot goes without one, but the sound and the event still
  // follow.
  if (flash != m_muzzles.end()) (*flash)->SetActive(true);
  SfxSystem::PlaySound("Shoot", SfxSystem::kRandomClip);
  onShot.Raise();
}

void ShellFX::Describe(engine::Type<ShellFX>& type) {
  type.Field("shellPrefab", &ShellFX::shellPrefab);
  type.Field("force", &ShellFX::force);
}

void ShellFX::Play() {
  engine::Body* shell = m_shells.FirstHidden(*shellPrefab, GetObject());
  if (!shell) return;
  // A reused case lies where it last flew, so it goes back to the origin first.
  shell->GetObject().SetLocalPosition(engine::Vec3(0));
  shell->GetObject().SetActive(true);
  // A force of 3 gives 0.5 to 1 to the left and 1.5 to 3 upwards.
  shell->AddImpulse(RandomKick() * engine::Vec3(force / 3, force, 0));
  shell->AddTorqueImpulse(RandomKick() * force * 3.0f);
  // Hiding the case is what returns it to the pool.
  engine::tween::DelayedCall(shell, kShellSeconds, [shell] { shell->GetObject().SetActive(false); });
}

}  // namespace game
