/*
 * Turns an enemy's attack into damage to the turret it targets, with a number floating above the
 * enemy. When that hit destroys the turret, listeners of onTurretDestroyed are told first, and
 * then the slots are checked for a turret that still stands. The remaining methods pass a reset or
 * the withdrawal of offers on to every slot.
 */
#include "game/run/combat/turrets/turret_health.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/motion/animator.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/flow/game_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/offers/revive_rv_popup.h"

namespace game {
namespace {

constexpr float kDamageNumberHeight = 2;
constexpr float kDamageNumberSeconds = 1;

const auto& Turrets() { return References().turretManager->Turrets(); }

}  // namespace

void TurretHealth::Describe(engine::Type<TurretHealth>& type) {
  type.Field("damageDealPerEnemy", &TurretHealth::damageDealPerEnemy);
  type.Field("loseMoneyCanvasPrefab", &TurretHealth::loseMoneyCanvasPrefab);
  type.Field("loseMoneyParent", &TurretHealth::loseMoneyParent);
  type.Operation("ResetAnimators", &TurretHealth::ResetAnimators);
}

void TurretHealth::OnEnemyAttacked(Enemy& enemy, DamageType) {
  // Until this step of the onboarding, attacks cost no health and show no number.
  if (GameManager::OnboardingScene() && Progress().onboardingStep < NewOnboardingManager::WaitForPlayerDeath) return;
  StartRoutine(ShowDamageNumber(enemy.GetObject().Position() + engine::kUp * kDamageNumberHeight));

  Turret* turret = enemy.Target();
  if (!turret->TakeDamage(damageDealPerEnemy)) return;
  onTurretDestroyed.Raise(turret);
  CheckIfAllTurretsDown();
}

engine::Routine TurretHealth::ShowDamageNumber(engine::Vec3 position) {
  const engine::Ref<engine::Object> number = m_loseMoneyCanvases.FirstHidden(*loseMoneyCanvasPrefab, *loseMoneyParent);
  // Without a free copy the number is left out; the damage is dealt all the same.
  if (!number) co_return;
  number->SetPosition(position);
  number->SetRotation(engine::FromEuler(References().UIRotation));
  number->SetActive(true);
  number->GetInChildren<engine::ui::Text>()->SetText("-" + engine::NumberText(damageDealPerEnemy));

  co_await engine::RealSeconds(kDamageNumberSeconds);
  // Hiding the number makes it available to FirstHidden again.
  number->SetActive(false);
}

bool TurretHealth::CheckIfAllTurretsDown() {
  // Empty slots are hidden and so do not count as standing: with one turret equipped, its fall is
  // enough.
  if (std::ranges::any_of(Turrets(), [](const Turret* turret) { return turret->IsStanding(); })) return false;
  HideReviveOffers();
  References().ReviveRVPopup->Open();
  return true;
}

void TurretHealth::HideReviveOffers() {
  for (Turret* turret : Turrets()) turret->HideRV();
}

void TurretHealth::ResetHealth(bool resetReviveFlags) {
  for (Turret* turret : Turrets()) turret->ResetHealth(resetReviveFlags);
}

void TurretHealth::ResetAnimators() {
  for (const Turret* turret : Turrets()) {
    // A slot that has not held a turret yet has no visual.
    if (turret->Visual) turret->Visual->playerAnimator->SetBool("Dead", false);
  }
}

}  // namespace game
