#pragma once

#include "engine/scene/component.h"

namespace engine {
class CameraShot;
namespace ui {
class Rectangle;
}  // namespace ui
}  // namespace engine

namespace game {

/// Keeps the tray and the suitcase of bills above the run's thumb row, whatever the screen's shape and however tall
/// the banner under the row is. Its object marks the lowest edge of what must stay in view. While that edge would fall
/// behind the row, the run's camera shot sees a little more and looks a little lower, so that the top of its picture
/// stays where it was and the edge lands `gap` canvas units above the row.
class RunFraming final : public engine::Component {
 public:
  static void Describe(engine::Type<RunFraming>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<engine::CameraShot> shot;
  engine::Ref<engine::ui::Rectangle> controls;
  float gap = 16;

  /// The shot's own lens, for a screen that leaves room enough.
  float designFieldOfView = 0;
};

}  // namespace game
