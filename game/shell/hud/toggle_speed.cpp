#include "game/shell/hud/toggle_speed.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/save/save_manager.h"

namespace game {
namespace {

int NextSpeed(int speed) {
  switch (speed) {
    case 1:
      return SpeedManager::DefaultSpeedMultiplier;
    case SpeedManager::DefaultSpeedMultiplier:
      return Purchases().clickSpeedRunBonusPurchased ? SpeedManager::RunBoostSpeedMultiplier : 1;
    default:
      // The fastest step, or a speed that no step gives, which the toggle must still be able to leave.
      return 1;
  }
}

int SavedSpeed() { return std::max(PlayerSettings().baseSpeed, 1); }

}  // namespace

void ToggleSpeed::Describe(engine::Type<ToggleSpeed>& type) {
  type.Field("speedText", &ToggleSpeed::speedText);
  type.Operation("OnClick", &ToggleSpeed::OnClick);
}

void ToggleSpeed::OnClick() {
  PlayerSettings().baseSpeed = NextSpeed(SavedSpeed());
  ApplySpeed();
}

void ToggleSpeed::ApplySpeed() {
  speedText->SetText(fmt::format("x{}", SavedSpeed()));
  References().speedManager->SetBaseSpeed(static_cast<float>(SavedSpeed()));
}

}  // namespace game
