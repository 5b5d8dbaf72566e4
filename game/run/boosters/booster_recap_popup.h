#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class Prefab;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

/// One kind of booster in the recap.
class BoosterRecap final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterRecap>& type);

  /// Adds a copy of `entry` under `parent` for each kind, in the order of first appearance.
  static void List(std::span<const BoosterType> boosters, const engine::Prefab& entry, engine::Object& parent);

  /// Pops in after the `apparitionIndex` entries before it.
  void Init(engine::Sprite* iconSprite, int quantity, int apparitionIndex);

 private:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> quantityText;
};

/// Shows the boosters that the player has just received.
class BoosterRecapPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterRecapPopup>& type);

  /// One entry for each kind, in the order of first appearance.
  void Open(std::span<const BoosterType> boostersObtained);
  void OnClick_Close();

 private:
  engine::Ref<engine::Object> gridLayout;
  engine::Ref<engine::Prefab> boosterRecapPrefab;
};

}  // namespace game
