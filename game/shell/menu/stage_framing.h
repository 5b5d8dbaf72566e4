#pragma once

#include "engine/scene/component.h"

namespace engine {
class CameraShot;
namespace ui {
class Rectangle;
}  // namespace ui
}  // namespace engine

namespace game {

/// Keeps the 3D stage of an offer whole between the offer's title and its panel, whatever the screen's shape and
/// however tall the banner under the panel is. While the models under `art` would reach behind either, the camera shot
/// sees a little more and looks a little lower or higher, so that the stage lands between them, `gap` canvas units from
/// each; where it fits as the shot frames it, the shot keeps its own lens.
class StageFraming final : public engine::Component {
 public:
  static void Describe(engine::Type<StageFraming>& type);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  engine::Ref<engine::CameraShot> shot;
  engine::Ref<engine::Object> art;
  /// The stage stays below the lower edge of `below` and above the upper edge of `above`.
  engine::Ref<engine::ui::Rectangle> below;
  engine::Ref<engine::ui::Rectangle> above;
  float gap = 24;

  /// The shot's own lens, for a screen that leaves room enough.
  float designFieldOfView = 0;
};

}  // namespace game
