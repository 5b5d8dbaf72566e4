/*
 * Ties a menu button to the island of its world. Init has to run before SetAppearance, which locks
 * or unlocks the island that Init created, while a click moves the carousel to this world.
 */
#include "game/shell/menu/chapter_button.h"

#include "game/game_references.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/run/worlds/island.h"
#include "game/run/worlds/island_manager.h"
#include "game/shell/menu/swipe_menu.h"

namespace game {

void ChapterButton::Describe(engine::Type<ChapterButton>& type) {
  type.Field("ChapterNumber", &ChapterButton::ChapterNumber);
  type.Field("lockedBadge", &ChapterButton::lockedBadge);
  type.Operation("OnClick_SetFocus", &ChapterButton::OnClick_SetFocus);
}

void ChapterButton::Init() {
  island3D = References().IslandManager->AddIsland(References().ChapterManager->Theme(ChapterNumber));
}

void ChapterButton::SetAppearance(bool unlocked) {
  unlocked ? island3D->Unlock() : island3D->Lock();
  lockedBadge->SetActive(!unlocked);
}

// Worlds count from 1 and the carousel from 0, so world 3 focuses index 2.
void ChapterButton::OnClick_SetFocus() { SwipeMenu::Instance()->SetNewIndexFocus(ChapterNumber - 1, true); }

}  // namespace game
