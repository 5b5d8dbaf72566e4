#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The chest that rises when a world is won, and that the turrets shoot open.
class Chest final : public engine::Component {
 public:
  static void Describe(engine::Type<Chest>& type);

  void SpawnWithTurret();
  /// `tokens` of each kind.
  void SpawnWithTokens(int tokens);
  /// Every projectile counts as one hit, whatever its damage.
  void TakeHit();
  /// Takes it off the field, open or not.
  void Hide();

  /// Out and still shut: the turrets prefer it to any enemy.
  bool IsActive = false;
  bool DropTurret = false;
  int tokensToDrop = 0;

 private:
  void Appear();
  void SpringFrom(float scale, float seconds);
  /// Breaks it open; the component stays.
  void Destroy();
  engine::Routine GiveTurret();
  engine::Routine GiveTokens();
  void BurstTokens() const;

  int maxHP = 20;
  engine::Ref<engine::Object> scalePivot;
  engine::Ref<engine::Animator> chestAnimator;

  int currentHP = 0;
};

}  // namespace game
