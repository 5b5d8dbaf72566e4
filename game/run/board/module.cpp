/*
 * Registers the board's component types with the engine in one function, pairing each class with a
 * text name that spells the class name without its namespace.
 */
#include "game/run/board/module.h"

#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/boxes/button_object.h"
#include "game/run/board/boxes/grid_object_unit.h"
#include "game/run/board/feedback/bill.h"
#include "game/run/board/feedback/end_animator.h"
#include "game/run/board/feedback/pipe_bulge.h"
#include "game/run/board/feedback/ui_revenue.h"
#include "game/run/board/grid/grid_blocker.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/hover_effect.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/run_framing.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/board/ui_manager.h"

namespace game {

void RegisterBoardTypes() {
  using namespace ButtonToy;
  using engine::RegisterType;

  // The names are plain literals that don't follow a rename of the class, so anything that finds a
  // type by its text depends on the spelling here, "Interraction" included. The using-directive
  // above lets types of both `game` and `game::ButtonToy` stand here unqualified.
  RegisterType<PlayAreaInterraction>("PlayAreaInterraction");
  RegisterType<RunFraming>("RunFraming");
  RegisterType<ToyManager>("ToyManager");
  RegisterType<UIManager>("UIManager");

  RegisterType<GridBlocker>("GridBlocker");
  RegisterType<GridManager>("GridManager");
  RegisterType<HoverEffect>("HoverEffect");
  RegisterType<Tile>("Tile");
  RegisterType<TileVisualBlock>("TileVisualBlock");

  // The tray handles boxes through `GridObject`, which has no entry of its own in this list;
  // `ButtonObject`, to which the tray casts a spawned box, has one.
  RegisterType<AmmoBoxManager>("AmmoBoxManager");
  RegisterType<ButtonObject>("ButtonObject");
  RegisterType<GridObjectUnit>("GridObjectUnit");

  RegisterType<Slot>("Slot");
  RegisterType<SpawnButton>("SpawnButton");
  RegisterType<SpawnManager>("SpawnManager");

  RegisterType<Bill>("Bill");
  RegisterType<EndAnimator>("EndAnimator");
  RegisterType<PipeBulge>("PipeBulge");
  RegisterType<UIRevenue>("UIRevenue");
}

}  // namespace game
