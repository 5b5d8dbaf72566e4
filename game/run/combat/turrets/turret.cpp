/*
 * Runs the life of one turret slot: equipping, damage, destruction, revival and the health
 * display. Health is read and written in the save record of the equipped type, while IsDead
 * belongs to the component and has to be rebuilt from that health. A fatal hit goes from
 * TakeDamage to Die, which shows the wreck and may offer a revive; the ticket button then leads
 * through ReviveTurret to ResetHealth. InitTurretType has to supply a definition and a visual
 * before health is read or a wreck is shown.
 */
#include "game/run/combat/turrets/turret.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/motion/animator.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "game/game_references.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/turrets/bullet_to_fire.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/turrets/turret_visual.h"
#include "game/run/combat/turrets/turret_visual_selector.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/device/haptic_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

/// What earlier versions of the app saved for a turret that had not fought yet.
constexpr float kUnsetHealth = -1;
constexpr float kBarSlideSeconds = 0.3f;

}  // namespace

void Turret::Describe(engine::Type<Turret>& record) {
  record.Field("turretIndex", &Turret::turretIndex);
  record.Field("VisualSelector", &Turret::VisualSelector);
  record.Field("bulletPrefab", &Turret::bulletPrefab);
  record.Field("lastStacker", &Turret::lastStacker);
  record.Field("rotatingVelocity", &Turret::rotatingVelocity);
  record.Field("HealthGO", &Turret::HealthGO);
  record.Field("healthBar", &Turret::healthBar);
  record.Field("healthText", &Turret::healthText);
  record.Field("ReviveRV", &Turret::ReviveRV);
  record.Field("ticketButton", &Turret::ticketButton);
  record.Field("DamageFX", &Turret::DamageFX);
  record.Field("FireRateFX", &Turret::FireRateFX);
}

TurretType Turret::type() const { return turretSO ? turretSO->type : TurretType::None; }

const TurretStats& Turret::stats() const { return turretSO->stats; }

// Returns a reference into the saved progress, so SetCurrentHealth changes the record itself. It
// reads the definition, which an empty slot does not have.
TurretSaveData& Turret::SaveData() const { return Progress().turretsOwnedDic[turretSO->type]; }

std::string Turret::PlacementName() const { return fmt::format("REVIVE_TURRET_{}", turretIndex); }

float Turret::MaxHealth() const {
  // The boost is a percentage on top of the health of the turret's level: 0 leaves it alone and
  // 100 doubles it.
  return turretSO->Health(SaveData().healthLevel) * (PowerUpManager::Instance()->BoostHealth(0) / 100 + 1);
}

void Turret::InitTurretType(TurretSO* definition) {
  turretSO = definition;
  // type() reads turretSO, so the definition has to be assigned first.
  IsVoid = type().model == Model::None;
  // Left in flight, they would be launched again when the slot is next shown.
  if (IsVoid) m_bullets.HideAll();
  GetObject().SetActive(!IsVoid);
  if (IsVoid) return;

  Visual = VisualSelector->SetVisual(type());
  SetHealthToMax();
}

void Turret::OnStart() {
  ticketButton->Initialize(PlacementName(), [this] { ReviveTurret(); });
  ticketButton->OfferOnlyWhile([] { return References().enemyGenerator->HasWaveToFight(); });
  HideRV();

  // The unset mark is negative, so it is replaced before the test for zero below; otherwise a
  // turret that never fought would start as a wreck.
  if (CurrentHealth() == kUnsetHealth) SetCurrentHealth(MaxHealth());
  // A saved health above the turret's own would make it last longer than any upgrade can.
  if (CurrentHealth() > MaxHealth()) SetCurrentHealth(MaxHealth());
  // IsDead starts as false, so a turret that was saved without health has to go through Die again
  // to become a wreck.
  if (CurrentHealth() <= 0) {
    SetCurrentHealth(0);
    Die();
  }
  SetHealthToMax();
}

bool Turret::TakeDamage(float damage) {
  if (IsVoid) return false;
  // Health stops at zero: 5 damage to a turret with 3 left gives 0, not -2. The text changes at
  // once and the bar slides after it.
  SetCurrentHealth(std::max(CurrentHealth() - damage, 0.0f));
  ShowHealthText();
  HapticManager::CallHaptic_TakeDamage();
  if (CurrentHealth() <= 0) Die();
  UpdateHealthBar(CurrentHealth());
  return IsDead;
}

void Turret::Die() {
  StudioAnalytics::TrackDesignEventWithPlaytime(fmt::format("Turret:Destroyed:{}:Wave_{}:World_{}", type().EventName(),
                                                            Progress().currentWave, Progress().currentChapterNumber));
  ShowWreck();
  IsDead = true;
  ShowRV();
}

void Turret::ShowWreck() {
  Visual->turretAnimator->SetEnabled(true);
  Visual->turretAnimator->SetTrigger("Destroy");
  Visual->playerAnimator->SetBool("Dead", true);
  Visual->explosion->SetActive(true);
  HealthGO->SetActive(false);
}

void Turret::ShowRV() {
  // All the conditions come before the analytics call, so an offer that is not shown is not
  // reported as suggested.
  if (SaveData().revivedThisRun || !DVR::RV_REVIVE_INDIVIDUAL_TURRET() || !ticketButton->GivesSomething()) return;
  sdk::Analytics::RewardedAdSuggested(PlacementName());
  ReviveRV->SetActive(true);
}

void Turret::HideRV() { ReviveRV->SetActive(false); }

void Turret::ReviveTurret() {
  // The flag stays set because ResetHealth gets false; with true it would be cleared again and the
  // turret could make its offer a second time in the run.
  SaveData().revivedThisRun = true;
  ResetHealth(false);
}

void Turret::ResetHealth(bool resetReviveFlag) {
  if (IsVoid) return;
  // SetHealthToMax displays the saved health, so the new value has to be written before it is
  // called.
  SetCurrentHealth(MaxHealth());
  SetHealthToMax();
  Visual->playerAnimator->SetBool("Dead", false);
  Visual->turretAnimator->Reset();
  HealthGO->SetActive(true);
  HideRV();
  if (resetReviveFlag) SaveData().revivedThisRun = false;
  IsDead = false;
}

void Turret::SetHealthToMax() {
  // A slide still running would go on moving the bar towards an outdated value.
  healthBarChangeTween.Kill();
  healthBar->SetMaxValue(MaxHealth());
  healthBar->SetValue(CurrentHealth());
  ShowHealthText();
}

void Turret::UpdateHealthBar(float value) {
  if (IsVoid) return;
  healthBarChangeTween.Kill();
  healthBarChangeTween = engine::tween::Slide(healthBar, value, kBarSlideSeconds);
}

void Turret::UpdateHealthBar() {
  if (!IsStanding()) return;
  // The bar still holds the maximum from before the change, which is what makes the gain
  // measurable. If the maximum goes from 100 to 120, a turret at 40 rises to 60. Calling
  // SetHealthToMax any earlier would make the gain zero. Wrecks are passed over, since ResetHealth
  // reads the new maximum when they are revived.
  const float gain = MaxHealth() - healthBar->MaxValue();
  engine::Log::Info("TEST: healthGain={} / MaxHealth={} / healthBar.maxValue={}", gain, MaxHealth(),
                    healthBar->MaxValue());
  SetCurrentHealth(CurrentHealth() + gain);
  engine::Log::Info("TEST: CurrentHealth={}", CurrentHealth());
  SetHealthToMax();
}

void Turret::ShowHealthText() { healthText->SetText(engine::FixedText(CurrentHealth(), 0)); }

}  // namespace game
