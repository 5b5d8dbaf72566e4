/*
 * Registers the menu's component types with the engine under fixed names, in one call that belongs
 * before any use of those names.
 */
#include "game/shell/menu/module.h"

#include "game/shell/menu/app_rating.h"
#include "game/shell/menu/build_settings.h"
#include "game/shell/menu/chapter_button.h"
#include "game/shell/menu/drop_display_popup.h"
#include "game/shell/menu/menu_tab_button.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "game/shell/menu/stage_framing.h"
#include "game/shell/menu/swipe_menu.h"

namespace game {

// Each string repeats its class name but is independent of it, so renaming a class does not by
// itself change the registered name.
void RegisterMenuTypes() {
  engine::RegisterType<AppRating>("AppRating");
  engine::RegisterType<BuildSettings>("BuildSettings");
  engine::RegisterType<ChapterButton>("ChapterButton");
  engine::RegisterType<DropDisplayElement>("DropDisplayElement");
  engine::RegisterType<StageFraming>("StageFraming");
  engine::RegisterType<DropDisplayPopup>("DropDisplayPopup");
  engine::RegisterType<MenuTabButton>("MenuTabButton");
  engine::RegisterType<MenuUiManager>("MenuUiManager");
  engine::RegisterType<SwipeMenu>("SwipeMenu");
}

}  // namespace game
