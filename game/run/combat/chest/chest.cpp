/*
 * Runs the chest from its appearance to the payout. The two spawn methods set the contents and
 * call Appear, TakeHit counts down the hits, and the last one calls Destroy, which opens the lid
 * and starts one of two routines. Both end in WinUI, the token one only after the tokens are
 * gathered.
 */
#include "game/run/combat/chest/chest.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/combat/waves/enemy_generator.h"

namespace game {

void Chest::Describe(engine::Type<Chest>& type) {
  type.Field("maxHP", &Chest::maxHP);
  type.Field("scalePivot", &Chest::scalePivot);
  type.Field("chestAnimator", &Chest::chestAnimator);
  type.Operation("Hide", &Chest::Hide);
}

void Chest::SpawnWithTurret() {
  DropTurret = true;
  Appear();
}

void Chest::SpawnWithTokens(int tokens) {
  DropTurret = false;
  tokensToDrop = tokens;
  Appear();
}

void Chest::Appear() {
  IsActive = true;
  currentHP = maxHP;
  GetObject().SetActive(true);
  chestAnimator->SetBool("Open", false);
  SpringFrom(0, 1);
}

void Chest::Hide() {
  IsActive = false;
  GetObject().SetActive(false);
}

void Chest::SpringFrom(float scale, float seconds) {
  // Hits can come faster than the spring ends; an older tween left running would write the same
  // scale as the new one.
  engine::tween::Kill(*scalePivot);
  scalePivot->SetLocalScale(scale);
  engine::tween::Scale(scalePivot, 1, seconds).SetEase(engine::Ease::OutBack);
}

void Chest::TakeHit() {
  // Destroy clears IsActive, so late projectiles can't start the payout twice.
  if (!IsActive) return;
  SpringFrom(0.8f, 0.5f);
  // With maxHP at 20, the twentieth hit opens it.
  if (--currentHP <= 0) Destroy();
}

void Chest::Destroy() {
  IsActive = false;
  chestAnimator->SetBool("Open", true);
  StartRoutine(DropTurret ? GiveTurret() : GiveTokens());
}

engine::Routine Chest::GiveTurret() {
  co_await engine::RealSeconds(0.1);
  References().enemyGenerator->WinUI();
}

engine::Routine Chest::GiveTokens() {
  co_await engine::RealSeconds(0.2);
  BurstTokens();
  co_await engine::RealSeconds(2);
  co_await TokenManager::Instance()->GatherTokens();
  References().enemyGenerator->WinUI();
}

// A tokensToDrop of 10 spawns 30 tokens, ten of each kind.
void Chest::BurstTokens() const {
  for (int count = 0; count < tokensToDrop; ++count) {
    for (const Token kind : {Token::Damage, Token::FireRate, Token::Health}) {
      TokenManager::Instance()->SpawnTokenByChest(kind, GetObject().Position());
    }
  }
}

}  // namespace game
