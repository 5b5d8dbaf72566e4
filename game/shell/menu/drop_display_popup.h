#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Prefab;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TurretSO;

/// One turret of a `DropDisplayPopup`.
class DropDisplayElement final : public engine::Component {
 public:
  static void Describe(engine::Type<DropDisplayElement>& type);

  void Show(const TurretSO& turret);

 private:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> title;
};

/// Lists the turrets that a world's chest can drop.
class DropDisplayPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<DropDisplayPopup>& type);

  void OnClick_OpenPopup();
  void OnClick_Close();

 private:
  int ChapterInfoNumber = 1;
  engine::Ref<engine::Prefab> displayElementTemplate;
  engine::Ref<engine::Object> elementsParent;
  std::vector<engine::Ref<DropDisplayElement>> displayElements;
};

}  // namespace game
