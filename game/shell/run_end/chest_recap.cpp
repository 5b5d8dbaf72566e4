/*
 * Presents the chest's drop as either a token gain or a turret card, then hands over to the
 * run-end screen. The caller first fills one variant, which also records whether a turret dropped,
 * and then calls Open. Open blocks play and holds the continue button back for a while. The click
 * undoes the block and passes the recorded flag on to FailUIManager.
 */
#include "game/shell/run_end/chest_recap.h"

#include <fmt/format.h>

#include "engine/render/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/shell/hud/pop_in.h"
#include "game/shell/run_end/fail_ui_manager.h"

namespace game {
namespace {

// In real seconds, counted from Open.
constexpr float kButtonDelay = 2;

}  // namespace

void ChestRecap::Describe(engine::Type<ChestRecap>& type) {
  type.Field("button", &ChestRecap::button);
  type.Field("turretSpecific", &ChestRecap::turretSpecific);
  type.Field("tokenSpecific", &ChestRecap::tokenSpecific);
  type.Field("tokenGains", &ChestRecap::tokenGains);
  type.Field("background", &ChestRecap::background);
  type.Field("icon", &ChestRecap::icon);
  type.Field("element", &ChestRecap::element);
  type.Field("title", &ChestRecap::title);
  type.Field("description", &ChestRecap::description);
  type.Field("commonBackground", &ChestRecap::commonBackground);
  type.Field("rareBackground", &ChestRecap::rareBackground);
  type.Field("epicBackground", &ChestRecap::epicBackground);
  type.Field("legendaryBackground", &ChestRecap::legendaryBackground);
  type.Operation("OnClick_ContinueToFailUI", &ChestRecap::OnClick_ContinueToFailUI);
}

void ChestRecap::SetImageTokenTresor(int tokenGain) {
  tokenGains->SetText(fmt::format("+{}", tokenGain));
  ShowVariant(/*turretDropped=*/false);
}

void ChestRecap::SetTurretVisuals(const TurretSO& turretSO) {
  icon->SetSprite(turretSO.icon);
  title->SetText(turretSO.title);
  description->SetText(turretSO.description);
  background->SetSprite(BackgroundOf(turretSO));
  element->SetSprite(turretSO.elementIcon);
  // The icon is assigned in any case, but it is visible only for a turret with a special damage
  // type; 0 means none.
  element->SetEnabled(turretSO.stats.specialDamageType != 0);
  ShowVariant(/*turretDropped=*/true);
}

// Any rarity without a case of its own gets the common background.
engine::Sprite* ChestRecap::BackgroundOf(const TurretSO& turret) const {
  switch (turret.type.rarity) {
    case Rarity::Rare:
      return rareBackground;
    case Rarity::Epic:
      return epicBackground;
    case Rarity::Legendary:
      return legendaryBackground;
    default:
      return commonBackground;
  }
}

void ChestRecap::ShowVariant(bool turretDropped) {
  // Kept for OnClick_ContinueToFailUI, which runs long after the setter. If Open came without a
  // setter, the previous variant and flag would still stand.
  TurretDropped = turretDropped;
  turretSpecific->SetActive(turretDropped);
  tokenSpecific->SetActive(!turretDropped);
}

void ChestRecap::Open() {
  References().bulletGenerator->StopBulletGeneration();
  // The accessor returns a reference to a shared flag. It stays false until
  // OnClick_ContinueToFailUI sets it back, so any other way of closing this screen would have to
  // restore it too.
  PlayAreaInterraction::m_interraction() = false;
  // Hidden before the screen appears, so that the button cannot be seen or clicked until
  // RevealButton brings it in.
  button->SetActive(false);
  GetObject().SetActive(true);
  StartRoutine(RevealButton());
}

engine::Routine ChestRecap::RevealButton() {
  co_await engine::RealSeconds(kButtonDelay);
  PopIn(*button);
}

void ChestRecap::OnClick_ContinueToFailUI() {
  PlayAreaInterraction::m_interraction() = true;
  GetObject().SetActive(false);
  References().ChestManager->Chest->GetObject().SetActive(false);
  ButtonToy::ToyManager::Instance()->ResetGameInfo();
  // The win is fixed because this path always reports a completed wave. The run-end window is
  // filled and its payout armed before the state changes to Fail.
  FailUIManager::Instance()->ActivateFailUI(/*waveWon=*/true, TurretDropped);
  StateTransitionManager::Instance()->SetState(StateTransitionManager::States::Fail);
}

}  // namespace game
