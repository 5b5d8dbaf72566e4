#pragma once

#include "engine/motion/tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Rectangle;
class ScrollList;
class Slider;
}  // namespace engine::ui

// Each takes a pointer or a `Ref`; a missing target gives an empty handle.
namespace engine::tween {

// The target of these, as `tween::Kill` sees it, is the component.

Tween Fade(ui::Graphic* graphic, float alpha, float seconds);
Tween Fade(ui::CanvasGroup* group, float alpha, float seconds);
Tween Tint(ui::Graphic* graphic, Color color, float seconds);
Tween Fill(ui::Image* image, float amount, float seconds);
Tween Slide(ui::Slider* slider, float value, float seconds);
Tween Scroll(ui::ScrollList* list, float normalizedPosition, float seconds);
Tween Flex(ui::LayoutElement* element, Vec2 flexible, float seconds);

// The target of these is the rectangle's object, as for `Move` and `Scale`.

Tween AnchoredMove(ui::Rectangle* rect, Vec2 position, float seconds);
Tween AnchoredMoveX(ui::Rectangle* rect, float x, float seconds);
Tween AnchoredMoveY(ui::Rectangle* rect, float y, float seconds);
Tween Resize(ui::Rectangle* rect, Vec2 size, float seconds);

}  // namespace engine::tween
