/*
 * Switches between the 3D stages that stand behind the shop's offers. A caller first picks a stage
 * with one of the visuals methods, then calls ReplaceMenu to swap the menu for it; ReturnToMenu
 * closes the stage and swaps back. Stages exclude each other through ShowOnly, while the VIP setup
 * is switched on its own.
 */
#include "game/meta/shop/offers/pack_3d_preview.h"

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "game/game_references.h"
#include "game/run/combat/turrets/turret_visual_selector.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

// One flag drives both the menu's visibility and the camera's animator, so the two cannot
// disagree.
void SetMenuReplaced(bool replaced) {
  References().MenuUIManager->GetObject().SetActive(!replaced);
  References().CameraController->SetBool("WorldPack", replaced);
}

}  // namespace

void Pack3DPreview::ThemGO::Describe(engine::Type<ThemGO>& type) {
  type.Field("theme", &ThemGO::theme);
  type.Field("go", &ThemGO::go);
}

void Pack3DPreview::Describe(engine::Type<Pack3DPreview>& type) {
  type.Field("WorldPack", &Pack3DPreview::WorldPack);
  type.Field("StarterPack", &Pack3DPreview::StarterPack);
  type.Field("IdleChest", &Pack3DPreview::IdleChest);
  type.Field("idleCamera", &Pack3DPreview::idleCamera);
  type.Field("islands", &Pack3DPreview::islands);
  type.Field("chestAnimator", &Pack3DPreview::chestAnimator);
  type.Field("turret", &Pack3DPreview::turret);
  type.Field("starterChestAnimator", &Pack3DPreview::starterChestAnimator);
  type.Field("idleChestAnimator", &Pack3DPreview::idleChestAnimator);
  type.Field("VIPSetup", &Pack3DPreview::VIPSetup);
}

void Pack3DPreview::SetWorldVisuals(int worldNumber, TurretType turretType) {
  ShowOnly(WorldPack);
  turret->SetVisual(turretType);
  const Theme theme = References().ChapterManager->Theme(worldNumber);
  // Every island is set, not just the matching one, which also hides the island of the world shown
  // before.
  for (const ThemGO& island : islands) island.go->SetActive(island.theme == theme);
  chestAnimator->SetBool("Open", true);
}

void Pack3DPreview::SetStarterPackVisuals() {
  ShowOnly(StarterPack);
  starterChestAnimator->SetBool("Open", true);
}

void Pack3DPreview::SetIdleChestVisuals() {
  ShowOnly(IdleChest);
  idleChestAnimator->SetBool("Open", true);
  idleCamera->SetEnabled(true);
}

void Pack3DPreview::Close() {
  ShowOnly(nullptr);
  // Resets all three chests whichever stage was showing, so that the next stage sets "Open" from
  // false to true.
  for (const auto& chest : {chestAnimator, starterChestAnimator, idleChestAnimator}) chest->SetBool("Open", false);
  idleCamera->SetEnabled(false);
}

void Pack3DPreview::SetVIPSetup(bool visible) { VIPSetup->SetActive(visible); }

void Pack3DPreview::ReplaceMenu() { SetMenuReplaced(true); }

void Pack3DPreview::ReturnToMenu() {
  Close();
  SetMenuReplaced(false);
}

// Compares by address. With null no stage matches, so all three are hidden, which is how Close
// uses it.
void Pack3DPreview::ShowOnly(const engine::Object* stage) {
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a live reference is never null
  for (const auto& each : {WorldPack, StarterPack, IdleChest}) each->SetActive(each.Get() == stage);
}

}  // namespace game
