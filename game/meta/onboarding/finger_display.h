#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

/// A finger that trails the pointer and presses with it. Its parent is centred on its canvas.
class FingerDisplay final : public engine::Component {
 public:
  enum class TYPE { NONE, NORMAL, PRESS };

  static void Describe(engine::Type<FingerDisplay>& type);

  void Show(TYPE look);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// By `TYPE`. A look without a sprite shows nothing.
  std::array<engine::Ref<engine::Sprite>, 3> fingerTextures;
  engine::Ref<engine::ui::Image> fingerImage;
  /// The one that it is drawn on.
  engine::Ref<engine::ui::Canvas> canvas;
  float scale = 1.5f;
  /// The share of the distance to the pointer that it covers in a second, at the pace it starts with.
  float lerp = 4.5f;
};

}  // namespace game
