/*
 * Binds the board's balance text and buy button to named fields, and passes the saved best chapter
 * wave to the menu when the instance is created.
 */
#include "game/run/board/ui_manager.h"

#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game::ButtonToy {

void UIManager::Describe(engine::Type<UIManager>& type) {
  type.Field("moneyText", &UIManager::moneyText);
  type.Field("spawnButton", &UIManager::spawnButton);
}

void UIManager::OnCreateInstance() {
  // The menu reference may be null; nothing is passed on then.
  if (MenuUiManager* menu = References().MenuUIManager) menu->lastBestWaveKnown = Progress().bestChapterWave;
}

}  // namespace game::ButtonToy
