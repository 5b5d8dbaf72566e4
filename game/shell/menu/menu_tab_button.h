#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class LayoutElement;
class Rectangle;
}  // namespace ui
}  // namespace engine

namespace game {

/// A button of the menu's tab bar. The open tab is wider, and raises its icon to make room for its label.
class MenuTabButton final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuTabButton>& type);

  /// Does nothing while the tab is locked.
  void TabButtonInteracted(bool thisButtonPressed);
  void Pressed() { TabButtonInteracted(true); }
  void Unpressed() { TabButtonInteracted(false); }
  void SetLockedStatus(bool isLocked);

 private:
  engine::Ref<engine::ui::LayoutElement> layoutElement;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::Sprite> selectedSprite;
  engine::Ref<engine::Sprite> unselectedSprite;
  engine::Ref<engine::Sprite> lockedSprite;
  engine::Ref<engine::Object> text;
  engine::Ref<engine::ui::Rectangle> iconPivot;
  engine::Ref<engine::Object> notif;
  engine::Ref<engine::Object> lockedImage;
  bool locked = false;
};

}  // namespace game
