/*
 * Switches a tab between its open, closed and locked looks. TabButtonInteracted swaps the sprite
 * and label at once and animates width and icon towards one of two poses, while SetLockedStatus
 * applies its look without animation. The `locked` flag, which SetLockedStatus sets, decides
 * whether presses have an effect.
 */
#include "game/shell/menu/menu_tab_button.h"

#include "engine/motion/tween.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/tweens.h"

namespace game {
namespace {

struct TabPose {
  float widthShare;
  float iconScale;
  float iconY;
};

// The icon's scale also sets that of the dot: at 1.2 the dot goes to 1 / 1.2, about 0.83, and
// their product is 1 again.
constexpr TabPose kPressed{2.66f, 1.2f, -10};
constexpr TabPose kUnpressed{1, 0.9f, -75};
constexpr float kSeconds = 0.25f;

}  // namespace

void MenuTabButton::Describe(engine::Type<MenuTabButton>& type) {
  type.Field("layoutElement", &MenuTabButton::layoutElement).Default(".");
  type.Field("button", &MenuTabButton::button).Default(".");
  type.Field("background", &MenuTabButton::background);
  type.Field("selectedSprite", &MenuTabButton::selectedSprite);
  type.Field("unselectedSprite", &MenuTabButton::unselectedSprite);
  type.Field("lockedSprite", &MenuTabButton::lockedSprite);
  type.Field("text", &MenuTabButton::text);
  type.Field("iconPivot", &MenuTabButton::iconPivot);
  type.Field("notif", &MenuTabButton::notif);
  type.Field("lockedImage", &MenuTabButton::lockedImage);
  type.Operation("SetLockedStatus", &MenuTabButton::SetLockedStatus);
}

void MenuTabButton::TabButtonInteracted(bool thisButtonPressed) {
  // Without this, closing a locked tab would make its button interactable and replace the locked
  // sprite.
  if (locked) return;
  // The open tab cannot be pressed again.
  button->SetInteractable(!thisButtonPressed);
  background->SetSprite(thisButtonPressed ? selectedSprite : unselectedSprite);
  text->SetActive(thisButtonPressed);

  namespace tween = engine::tween;
  const TabPose& pose = thisButtonPressed ? kPressed : kUnpressed;
  // Tweens of an earlier press may still run, and would pull the same values towards the other
  // pose.
  tween::Kill(layoutElement);
  tween::Kill(iconPivot->GetObject());
  tween::Kill(notif);
  tween::Flex(layoutElement, {pose.widthShare, 0}, kSeconds);
  tween::Scale(iconPivot->GetObject(), pose.iconScale, kSeconds);
  tween::AnchoredMoveY(iconPivot, pose.iconY, kSeconds);
  // The dot is a child of the icon, and keeps its size.
  tween::Scale(notif, 1 / pose.iconScale, kSeconds);
}

void MenuTabButton::SetLockedStatus(bool isLocked) {
  locked = isLocked;
  // A width tween still under way would overwrite the width set next.
  engine::tween::Kill(layoutElement);
  layoutElement->SetFlexible({kUnpressed.widthShare, 0});
  button->SetInteractable(!locked);
  iconPivot->GetObject().SetActive(!locked);
  lockedImage->SetActive(locked);
  // Unlocking leaves the tab closed, with its label hidden; it takes a call of TabButtonInteracted
  // to open it.
  text->SetActive(false);
  background->SetSprite(locked ? lockedSprite : unselectedSprite);
}

}  // namespace game
