#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// The button that cycles the run's base speed. It applies the saved speed on its first frame, so it must be hidden
/// until a run starts.
class ToggleSpeed final : public engine::Component {
 public:
  static void Describe(engine::Type<ToggleSpeed>& type);

  void OnClick();

 private:
  void OnStart() override { ApplySpeed(); }
  void ApplySpeed();

  engine::Ref<engine::ui::Text> speedText;
};

}  // namespace game
