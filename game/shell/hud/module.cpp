/*
 * Registers the HUD's component types with the engine, each under the name of its class.
 */
#include "game/shell/hud/module.h"
#include "game/shell/hud/fit_to_area.h"

#include "game/shell/hud/pause_ui_manager.h"
#include "game/shell/hud/power_up_icon.h"
#include "game/shell/hud/toggle_speed.h"
#include "game/shell/hud/wave_bar.h"
#include "game/shell/hud/wave_bar_element.h"

namespace game {

void RegisterHudTypes() {
  engine::RegisterType<FitToArea>("FitToArea");
  engine::RegisterType<PauseUIManager>("PauseUIManager");
  // Has no header of its own: it is declared beside PowerUpIcon in power_up_icon.h. A new HUD
  // component needs its own line in this list.
  engine::RegisterType<PowerUpDetailPopup>("PowerUpDetailPopup");
  engine::RegisterType<PowerUpIcon>("PowerUpIcon");
  engine::RegisterType<ToggleSpeed>("ToggleSpeed");
  engine::RegisterType<WaveBar>("WaveBar");
  engine::RegisterType<WaveBarElement>("WaveBarElement");
}

}  // namespace game
