#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/combat/copy_pool.h"

namespace engine {
class Body;
}  // namespace engine

namespace game {

/// The flash and the sound of a shot. The flashes are its children, and hide themselves.
class MuzzleFX final : public engine::Component {
 public:
  static void Describe(engine::Type<MuzzleFX>& type);

  void Play();

 private:
  void OnCreate() override;

  /// For the gun's recoil.
  engine::Event<> onShot;
  std::vector<engine::Ref<engine::Object>> m_muzzles;
};

/// Ejects spent cases. They are its children, so it sits on a part of the turret that does not turn.
class ShellFX final : public engine::Component {
 public:
  static void Describe(engine::Type<ShellFX>& type);

  void Play();

 private:
  engine::Ref<engine::Prefab> shellPrefab;
  float force = 0;
  CopyPool<engine::Body> m_shells{100};
};

}  // namespace game
