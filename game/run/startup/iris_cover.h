#pragma once

#include "engine/ui/graphics/graphic.h"

namespace game {

/// Fills its rectangle, but for a round hole in the middle that is as wide as another, scaled, rectangle.
class IrisCover final : public engine::ui::Graphic {
 public:
  static void Describe(engine::Type<IrisCover>& type);

  IrisCover() : Graphic(true) {}

 private:
  void OnLateUpdate() override;
  void BuildQuads(const engine::Rect& rect, std::vector<engine::PaintVertex>& quads) override;

  engine::Ref<engine::ui::Rectangle> hole;
  engine::Color rimColor;
  float rimWidth = 16;
  float radius = 0;
};

}  // namespace game
