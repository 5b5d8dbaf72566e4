/*
 * Divides the safe area by the screen's size, at least one pixel, for anchors.
 */
#include "engine/ui/layout/safe_area.h"

#include "engine/scene/screen.h"

namespace engine::ui {

void SafeArea::Fit() {
  const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
  GetRect().SetAnchors({Screen::SafeArea().Min() / screen, Screen::SafeArea().Max() / screen});
}

}  // namespace engine::ui
