#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class InventoryWeaponButton;

/// The turrets that are still to be won in one world. It hides itself when there are none.
class InventoryWorldDisplay final : public engine::Component {
 public:
  static void Describe(engine::Type<InventoryWorldDisplay>& type);

  void Init(int chapterNumber);
  void Reorder();

  std::vector<engine::Ref<InventoryWeaponButton>> weaponButtons;
  engine::Ref<engine::Object> LayoutRoot;

 private:
  engine::Ref<engine::ui::Text> worldName;
};

}  // namespace game
