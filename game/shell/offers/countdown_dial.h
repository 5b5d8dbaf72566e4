#pragma once

#include "engine/core/ref.h"
#include "engine/data/type.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// A number of seconds, and an image that empties as they pass.
struct CountdownDial {
  static void Describe(engine::Type<CountdownDial>& type);

  void Show(float secondsLeft, float duration) const;

  engine::Ref<engine::ui::Text> count;
  engine::Ref<engine::ui::Image> fillImage;
};

}  // namespace game
